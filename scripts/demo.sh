#!/usr/bin/env bash
# Installs the dependencies, builds the demo's programs, creates the demo
# database (its present is today: its dates end on the day it is made) and
# shows what it holds through the host stand-in (export orders, their
# invoices and containers, the movements of exchange contracts with their
# balances, the outgoing invoices of the load lists, purchase orders).
#
# The demo keeps its files in build/demo: the database demo.db and, unless
# QUELM_CONFIG names another file, the module configuration module.ini that
# quelm-host demo-db writes (mode 0600) with generated passwords.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"
# Only what the demo runs: quelm-host, the module it loads and the platform
# library both link (the tests and benchmarks are scripts/test.sh's).
cmake -S "$ROOT" -B "$ROOT/build" -G Ninja >/dev/null
cmake --build "$ROOT/build" --parallel "${QUELM_JOBS:-$(nproc)}" --target quelm-host quelm_export quelm_platform
HOST="$ROOT/build/host/quelm-host"
DEMO="$ROOT/build/demo"
mkdir -p "$DEMO"
export QUELM_CONFIG="${QUELM_CONFIG:-$DEMO/module.ini}"
# The user's registry-style preferences (the advanced search's last screen).
export QUELM_REGISTRY="${QUELM_REGISTRY:-$DEMO/registry.ini}"
DB="$DEMO/demo.db"

"$HOST" demo-db --db "$DB" --force

show() {
  echo
  echo "== $1"
  if command -v column >/dev/null 2>&1; then
    "$HOST" sql --db "$DB" "$2" | column -t -s $'\t'
  else
    "$HOST" sql --db "$DB" "$2"
  fi
}

show "Export orders of the head company (user QUELM, company 1)" "
SELECT O.ID_ORDEM_VENDA ORDEM, O.DESCRICAO, C.RAZAO_SOCIAL IMPORTADOR, P.DESCRICAO PAIS,
       PT.DESCRICAO PORTO, O.CATEGORIA, O.TIPO, PF.NUMERO_PROFORMA PROFORMA,
       TO_CHAR(O.DATA_CRIACAO, 'DD/MM/YYYY') CRIACAO,
       DECODE(O.DATA_CONCLUSAO_EXPEDICAO, NULL, 'ABERTA', 'FECHADA') SITUACAO
  FROM QUELM_VEN.ORDEM_VENDA O, QUELM_FIN.CLIENTE C, QUELM_FIS.PAIS P, QUELM_VEN.PORTO PT, QUELM_VEN.PROFORMA PF
 WHERE O.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND O.PAIS_DESTINO = P.ID_PAIS
   AND O.PORTO_DESTINO = PT.SEQUENCIAL_PORTO AND O.ID_PROFORMA = PF.ID_PROFORMA (+)
   AND O.CODIGO_EMPRESA = QUELM.PKG_QUELM.GET_EMPRESA
 ORDER BY O.ID_ORDEM_VENDA DESC"

show "Items of order 1" "
SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.TIPO_UNIDADE, I.QUANTIDADE KG, I.VALOR_UNITARIO,
       ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2) VALOR_TOTAL
  FROM QUELM_VEN.ORDEM_VENDA_ITEM I, QUELM_VEN.PRODUTO P
 WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.ID_ORDEM_VENDA = 1
 ORDER BY P.CODIGO_PRODUTO"

show "Invoices and containers" "
SELECT I.ID_ORDEM_VENDA ORDEM, I.NUMERO_INVOICE, I.NOME_NAVIO, C.NUMERO_CONTAINER,
       SUM(CP.QUANTIDADE) KG, C.SEQUENCIAL_PEDIDO PEDIDO, QUELM_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO) NOTAS
  FROM QUELM_VEN.INVOICE I, QUELM_VEN.CONTAINER C, QUELM_VEN.CONTAINER_PRODUTO CP
 WHERE C.ID_INVOICE = I.ID_INVOICE AND CP.ID_CONTAINER = C.ID_CONTAINER
 GROUP BY I.ID_ORDEM_VENDA, I.NUMERO_INVOICE, I.NOME_NAVIO, C.NUMERO_CONTAINER, C.SEQUENCIAL_PEDIDO
 ORDER BY 1, 2, 4"

show "Exchange-contract movements with their balances" "
SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO MOV, M.CODIGO_EMPRESA EMP,
       DECODE(CC.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') || ' - ' || CC.NUMERO_CONTRATO CONTRATO,
       I.NUMERO_INVOICE, DECODE(M.ADIANTAMENTO, 1, 'ADIANT', 'APLIC') TIPO, M.VALOR,
       TO_CHAR(M.DATA_MOVIMENTO, 'DD/MM/YYYY') VINCULACAO, TO_CHAR(M.DATA_LIQUIDACAO, 'DD/MM/YYYY') LIQUIDACAO,
       NS.NOTA_SAIDA NF,
       QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO) SALDO_CONTRATO,
       QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_INVOICE, M.DATA_MOVIMENTO, 'C') SALDO_INVOICE,
       QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_INVOICE, M.DATA_MOVIMENTO) SALDO_FINANCEIRO,
       QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(M.ID_INVOICE, M.ID_MOVIMENTO_CONTRATO_CAMBIO) SALDO_APLICACAO
  FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO M, QUELM_FIN.CONTRATO_CAMBIO CC, QUELM_VEN.INVOICE I, QUELM_MAT.NOTA_SAIDA NS
 WHERE CC.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO AND I.ID_INVOICE = M.ID_INVOICE
   AND M.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA (+)
 ORDER BY M.ID_MOVIMENTO_CONTRATO_CAMBIO"

show "Outgoing invoices of the load lists, with their boxes" "
SELECT N.NOTA_SAIDA, N.SITUACAO, C.RAZAO_SOCIAL CLIENTE, C.CIDADE || ' - ' || C.UF DESTINO,
       R.PLACA_VEICULO || DECODE(R.PLACA_CARRETA, NULL, '', '/') || R.PLACA_CARRETA PLACAS,
       TO_CHAR(R.DATA_SAIDA, 'DD/MM/YYYY HH24:MI') SAIDA, COUNT(L.ID_ITEM_SAIDA_PRODUTO_LOTE) CAIXAS,
       SUM(L.PESO) PESO
  FROM QUELM_MAT.NOTA_SAIDA N, QUELM_FIN.CLIENTE C, QUELM_VEN.ROMANEIO R,
       QUELM_VEN.ITEM_SAIDA_PRODUTO I, QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE L
 WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO
 GROUP BY N.NOTA_SAIDA, N.SITUACAO, C.RAZAO_SOCIAL, C.CIDADE, C.UF, R.PLACA_VEICULO, R.PLACA_CARRETA, R.DATA_SAIDA
 ORDER BY N.NOTA_SAIDA"

show "Production and expiry of the boxes of sales order 5103" "
SELECT P.DESCRICAO, QUELM_VEN.PKG_PEDIDO.DATA_PRODUCAO_VALIDADE_CERTF(I.SEQUENCIAL_PEDIDO, 1, I.SEQUENCIAL_PRODUTO) PRODUCAO_VALIDADE
  FROM QUELM_VEN.ITEM_PEDIDO I, QUELM_VEN.PRODUTO P
 WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = 5103"

show "Direct purchase orders" "
SELECT NUMERO_ORDEM, RAZAO_SOCIAL_EMPRESA EMPRESA, RAZAO_SOCIAL_FORNECEDOR FORNECEDOR, SITUACAO_COMPRA,
       TO_CHAR(PREVISAO_ENTREGA, 'DD/MM/YYYY') PREVISAO, VALOR_TOTAL, ORIGEM_DESCRICAO ORIGEM, ID_ORDEM_VENDA
  FROM QUELM_MAT.V_ORDEM_COMPRA_DIRETA
 ORDER BY ANO_ORDEM_COMPRA DESC, NUMERO_ORDEM_COMPRA DESC"

# The demo's mail server (the companies of the demo send through it, on
# 127.0.0.1:2525): every message that arrives is kept in build/demo/mail.
MAIL="$DEMO/mail"
rm -rf "$MAIL"
/usr/bin/python3 -m aiosmtpd -n -l 127.0.0.1:2525 -c aiosmtpd.handlers.Mailbox "$MAIL" &
MAIL_PID=$!
trap 'kill "$MAIL_PID" 2>/dev/null || true' EXIT

# The workspace half of the main job: the export order workspace opened
# from the host's window, driven by a script (filter, open an order, change
# header fields through their searches, save, add an item through the item
# dialog).
echo
echo "== Export order workspace (scripts/demo_workspace.script)"
# (run from the repository, where the label file it loads is found)
(cd "$ROOT" && "$HOST" run --db "$DB" --script "$ROOT/scripts/demo_workspace.script") | tail -n 4

# The China order's sales confirmation (the order report, layout A of the
# configuration), printed from the order detail through the module's print
# settings: the [print] command of the configuration when it has one, else
# its pdf_file. The demo's own configuration gets build/demo/ordem_venda.pdf.
REPORT_PDF="$DEMO/ordem_venda.pdf"
if ! grep -q '^\[print\]' "$QUELM_CONFIG"; then
  printf '\n[print]\npdf_file=%s\n' "$REPORT_PDF" >> "$QUELM_CONFIG"
fi
rm -f "$REPORT_PDF"
echo
echo "== Order report of the China order (scripts/demo_order_report.script)"
"$HOST" run --db "$DB" --script "$ROOT/scripts/demo_order_report.script" > /dev/null
echo "Printed through the [print] settings of $QUELM_CONFIG (the demo's: $REPORT_PDF)."

# The same report printed from a Spanish-speaking user's session
# (--language 2): the workspace's commands and questions in Spanish, the
# report the same.
SPANISH_PDF="$DEMO/ordem_venda_es.pdf"
rm -f "$SPANISH_PDF"
echo
echo "== The China order's report in a Spanish session (scripts/demo_spanish.script, --language 2)"
# (printed into the same pdf_file: the China order's PDF is kept aside meanwhile)
KEPT_PDF="$DEMO/.ordem_venda.kept.pdf"
if [ -f "$REPORT_PDF" ]; then mv "$REPORT_PDF" "$KEPT_PDF"; fi
"$HOST" run --language 2 --db "$DB" --script "$ROOT/scripts/demo_spanish.script" > /dev/null
if [ -f "$REPORT_PDF" ]; then mv "$REPORT_PDF" "$SPANISH_PDF"; fi
if [ -f "$KEPT_PDF" ]; then mv "$KEPT_PDF" "$REPORT_PDF"; fi
if [ -f "$SPANISH_PDF" ] && [ -f "$REPORT_PDF" ] &&
   [ "$(pdftotext -layout "$SPANISH_PDF" -)" = "$(pdftotext -layout "$REPORT_PDF" -)" ]; then
  echo "Printed (the demo's: $SPANISH_PDF), the same report as $REPORT_PDF."
else
  echo "Printed through the [print] settings of $QUELM_CONFIG (the demo's: $SPANISH_PDF)."
fi

# The striploin's technical sheet previewed from its item dialog, then the
# second company's China order printed with the technical sheets of its
# three products (one print job: the order report, then one sheet each).
SHEETS_PDF="$DEMO/ordem_venda_fichas.pdf"
rm -f "$SHEETS_PDF"
echo
echo "== Order report with the products' technical sheets (scripts/demo_print.script)"
# (printed into the same pdf_file: the China order's PDF is kept aside meanwhile)
if [ -f "$REPORT_PDF" ]; then mv "$REPORT_PDF" "$KEPT_PDF"; fi
"$HOST" run --db "$DB" --script "$ROOT/scripts/demo_print.script" > /dev/null
if [ -f "$REPORT_PDF" ]; then mv "$REPORT_PDF" "$SHEETS_PDF"; fi
if [ -f "$KEPT_PDF" ]; then mv "$KEPT_PDF" "$REPORT_PDF"; fi
echo "Printed through the [print] settings of $QUELM_CONFIG (the demo's: $SHEETS_PDF)."

# The China order's invoice documents: the shipping declaration filled for
# both invoices and shown by the demo's word processor (the configuration's
# [office] word_processor, docx2txt, writes the filled text on the standard
# output),
# the container list (a stored report template) of the first invoice
# printed from the previewer, then both documents of the second invoice sent
# by e-mail to the demo's mail server.
if ! grep -q '^\[office\]' "$QUELM_CONFIG"; then
  printf '\n[office]\nword_processor=docx2txt {file} -\n' >> "$QUELM_CONFIG"
fi
DOCS_PDF="$DEMO/romaneio_containers.pdf"
rm -f "$DOCS_PDF"
echo
echo "== Invoice documents of the China order (scripts/demo_documents.script)"
# (on a demo database of its own, made afresh for the same day: the
# workspace script above has given the China order another invoice)
DOCS_DB="$DEMO/documents.db"
"$HOST" demo-db --db "$DOCS_DB" --force > /dev/null
if [ -f "$REPORT_PDF" ]; then mv "$REPORT_PDF" "$KEPT_PDF"; fi
# (what the word processor showed of both declarations, then the invoices)
"$HOST" run --db "$DOCS_DB" --script "$ROOT/scripts/demo_documents.script" | sed -n '/^DECLARAÇÃO DE EMBARQUE$/,$p'
if [ -f "$REPORT_PDF" ]; then mv "$REPORT_PDF" "$DOCS_PDF"; fi
if [ -f "$KEPT_PDF" ]; then mv "$KEPT_PDF" "$REPORT_PDF"; fi
echo "The container list was printed through the [print] settings of $QUELM_CONFIG (the demo's: $DOCS_PDF)."

# The main job: a sanitary certificate printed from the host's certificate
# form on the dot-matrix report, for the sales orders of load list 5.
OUT="$DEMO/certificado"
rm -rf "$OUT"
echo
echo "== Sanitary certificate (pradonel layout) of load list 5"
"$HOST" print --db "$DB" --export ex_impressao_certificado_sanitario_pradonel \
  --load-list 5 --certificate-number 1 --out "$OUT"
echo
echo "The printed pages are in $OUT: one text file per page (*-page-NNN.txt),"
echo "print.prn (ESC/P bytes for a dot-matrix printer) and print.pdf (preview)."

# Transit guides of the large and medium layouts: load list 9152 (two orders
# of edible cuts, two pages on the calvoro guide) and load list 9151 (goods
# that are not edible, on the medium dunquera guide dated by the billing date).
echo
echo "== Transit guides: calvoro (load list 9152) and dunquera (load list 9151)"
"$HOST" print --db "$DB" --export ex_impressao_guia_transito_calvoro \
  --load-list 9152 --document-kind 0 --certificate-number 2 --out "$DEMO/guia_calvoro"
"$HOST" print --db "$DB" --export ex_impressao_guia_transito_dunquera \
  --load-list 9151 --document-kind 0 --certificate-number 3 --out "$DEMO/guia_dunquera"
# Full-page sanitary certificates: the calvoro layout over two pages with its
# observation block (edible goods of load list 9201), and the nuvilo layout on
# its non-edible plan (load list 9202).
OUT="$DEMO/certificado-calvoro"
rm -rf "$OUT"
echo
echo "== Sanitary certificate (calvoro full-page layout) of load list 9201"
"$HOST" print --db "$DB" --export ex_impressao_certificado_sanitario_calvoro \
  --load-list 9201 --certificate-number 2 --set edVias=3 --out "$OUT"
OUT="$DEMO/certificado-nuvilo"
rm -rf "$OUT"
echo
echo "== Sanitary certificate (nuvilo full-page layout) of load list 9202"
"$HOST" print --db "$DB" --export ex_impressao_certificado_sanitario_nuvilo \
  --load-list 9202 --certificate-number 3 --out "$OUT"

# A compact transit guide (kestrova layout) of load list 9301: nine items a
# page, the body observation typed on the form and the order's note in
# slices filled with "*".
OUT="$DEMO/guia_kestrova"
rm -rf "$OUT"
echo
echo "== Compact transit guide (kestrova layout) of load list 9301"
"$HOST" print --db "$DB" --export ex_impressao_guia_transito_kestrova \
  --load-list 9301 --document-kind 0 --certificate-number 9301 \
  --set "Memo1=TRANSPORTE REFRIGERADO" --out "$OUT" > /dev/null
echo "The guide's pages are in $OUT."

# A short-body sanitary certificate (lumiscar layout) of load list 9101:
# twelve items on the first page, the thirteenth on the second with the
# observation typed on the form.
OUT="$DEMO/certificado-lumiscar"
rm -rf "$OUT"
echo
echo "== Sanitary certificate (lumiscar short-body layout) of load list 9101"
"$HOST" print --db "$DB" --export ex_impressao_certificado_sanitario_lumiscar \
  --load-list 9101 --certificate-number 9101 \
  --set "Memo1=CARGA LACRADA NA ORIGEM" --out "$OUT" > /dev/null
echo "The certificate's pages are in $OUT."

# The trevoral sanitary certificate of load list 9101, built from the
# certificate-composition item statement: one certificate per invoice
# (130001 to the first customer over two pages, 130002 to the second), each
# page of an invoice closed by the observation block.
OUT="$DEMO/certificado-trevoral"
rm -rf "$OUT"
echo
echo "== Sanitary certificates (trevoral layout), one per invoice of load list 9101"
"$HOST" print --db "$DB" --export ex_impressao_certificado_sanitario_trevoral \
  --load-list 9101 --set "Memo1=CARGA LACRADA NA ORIGEM" --out "$OUT" > /dev/null
echo "The certificates' pages are in $OUT."

# The trevoralbeef transit guide of load list 9101 (two orders, two
# invoices), both orders chosen in the order grid: each invoice on a page of
# its own, the first closed by its invoice footer, the typed observation
# under "OBS:" after the last item.
OUT="$DEMO/guia-trevoralbeef"
rm -rf "$OUT"
echo
echo "== Transit guide (trevoralbeef layout) of load list 9101, orders 9101 and 9102"
"$HOST" print --db "$DB" --export ex_impressao_guia_transito_trevoralbeef \
  --load-list 9101 --set DBGrid2=9101,9102 --set "Memo1=CARGA LACRADA NA ORIGEM" --out "$OUT" > /dev/null
echo "The guide's pages are in $OUT."

# The standalone transit guide (trevoral) of the lines typed on the host's
# standalone certificate form (QUELM_VEN.TEMP_CERTIFICADO_AVULSA, seventeen
# lines: fifteen on the first page, two and the observation on the second),
# with the header typed on the form.
OUT="$DEMO/guia-avulsa-trevoral"
rm -rf "$OUT"
echo
echo "== Standalone transit guide (trevoral) of the lines typed on the standalone form"
"$HOST" print --db "$DB" --company 1 --export ex_impressao_guia_transito_avulso_trevoral \
  --set "Edit2=CASA DE CARNES LUA" --set "Edit3=PLACA: MSX3E10" --set "Edit4=CURITIBA - PR" \
  --set "Edit5=05:45:00" --set "Edit6=LC-78001" --set "Edit8=130077" --set "Edit10=-18" \
  --set "Edit12=BARRETOS - SP" --set "Edit13=FRIGORIFICO VALE VERDE S/A" --set "Edit14=SIF 1234" \
  --set "Edit15=FRIGORIFICO VALE VERDE S/A" --set "Memo1=CARGA LACRADA NA ORIGEM" \
  --out "$OUT" > /dev/null
echo "The guide's pages are in $OUT."

# What reached the demo's mail server.
kill "$MAIL_PID" 2>/dev/null || true
wait "$MAIL_PID" 2>/dev/null || true
echo
echo "== Mail received by the demo's mail server ($MAIL)"
if [ -d "$MAIL/new" ] && [ -n "$(ls -A "$MAIL/new")" ]; then
  for message in "$MAIL"/new/*; do grep -m 3 -E '^(From|To|Subject):' "$message"; echo; done
else
  echo "(none)"
fi
