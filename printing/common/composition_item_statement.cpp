#include "printing/common/composition_item_statement.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/db/query.h"

namespace quelm::printing {

const std::vector<std::string>& compositionStatementLines() {
    static const std::vector<std::string> lines = {
        " SELECT TMP.*",
        "      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO",
        "      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO",
        "      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO",
        " FROM (",
        "       SELECT",
        "              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO",
        "            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME",
        "            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE",
        "            , EMPRESA.CIDADE",
        "            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM",
        "            , EMPRESA.RAZAO_SOCIAL REMETENTE",
        "            , MAX(NVL(NOTA.MARCA, ' ')) MARCA",
        "            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI",
        "            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM",
        "            , EMPRESA.ESTABELECIMENTO_ORIGEM",
        "            , EMPRESA.RAZAO_SOCIAL EMBARCADOR",
        "            , SUBSTR(QUELM_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE",
        "            , ROMANEIO.PLACA_VEICULO",
        "            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI",
        "            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM",
        "            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI",
        "            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM",
        "            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE",
        "            , ROMANEIO.NUMERO_LACRE",
        "            , NOTA.NOTA_SAIDA NOTAS",
        "            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE",
        "            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO",
        "            , COUNT(*) OVER() QUANTIDADE_TOTAL",
        "            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL",
        "            , NOTA.DATA_EMISSAO",
        "            , PROD.SIF",
        "            , PROD.CODIGO_PRODUTO",
        "            , PED.SEQUENCIAL_PEDIDO",
        "         FROM QUELM_MAT.NOTA_SAIDA NOTA",
        "            , QUELM_FIN.CLIENTE",
        "            , QUELM_FIS.EMPRESA",
        "            , QUELM_VEN.ROMANEIO",
        "            , QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM",
        "            , QUELM_VEN.PRODUTO PROD",
        "            , QUELM_VEN.PEDIDO PED",
        "            , QUELM_VEN.COMPOSICAO_CERTIFICADO C",
        "        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE",
        "          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
        "          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
        "          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
        "          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
        "          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
        "          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
        "          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
        "          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE=0)",
        "          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')",
        "        GROUP BY PROD.DESCRICAO_CERTIFICADO",
        "               , PROD.DESCRICAO_FATURAMENTO",
        "               , PROD.ESPECIE_VOLUME",
        "               , PROD.CODIGO_PRODUTO",
        "               , EMPRESA.CIDADE||' - '||EMPRESA.UF",
        "               , EMPRESA.CIDADE",
        "               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO",
        "               , EMPRESA.RAZAO_SOCIAL",
        "               , EMPRESA.ESTABELECIMENTO_ORIGEM",
        "               , EMPRESA.RAZAO_SOCIAL",
        "               , ROMANEIO.NUMERO_LACRE",
        "               , ROMANEIO.DATA_SAIDA",
        "               , ROMANEIO.CODIGO_VEICULO",
        "               , ROMANEIO.PLACA_VEICULO",
        "               , NOTA.DATA_EMISSAO",
        "               , NOTA.NOTA_SAIDA",
        "               , PED.SEQUENCIAL_PEDIDO",
        "               , PROD.SIF",
        "               , C.QUANTIDADE",
        "               , C.PERCENTUAL",
        "               , C.DESCRICAO",
        "       ) TMP",
        " ORDER BY NOTAS, CODIGO_PRODUTO",
    };
    return lines;
}

const std::vector<StatementEdit>& compositionStatementEdits(CompositionStatement variant) {
    using K = StatementEdit::Kind;
    static const std::vector<StatementEdit> none;
    static const std::vector<StatementEdit> trevoral = {
        {K::After, 4, "      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA"},
        {K::After, 34, "            , PED.OBSERVACAO_CERTIFICADO "},
        {K::InPlaceOf, 59, "               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO"},
        {K::After, 69, "               , PED.OBSERVACAO_CERTIFICADO "},
    };
    static const std::vector<StatementEdit> lumiscarGuide = {
        {K::After, 1, "      , DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS"},
        {K::InPlaceOf, 26, "            , MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI"},
        {K::After, 26, "            , MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM"},
        {K::InPlaceOf, 32, "            , EMPRESA.SIF"},
        {K::InPlaceOf, 33, "            , PROD.SEQUENCIAL_PRODUTO"},
        {K::After, 34, "            , PROD.CODIGO_PRODUTO"},
        {K::After, 55, "               , PROD.SEQUENCIAL_PRODUTO"},
        {K::Dropped, 68, ""},
        {K::InPlaceOf, 70, "               , EMPRESA.SIF"},
        {K::InPlaceOf, 75, " ORDER BY CODIGO_PRODUTO"},
    };
    switch (variant) {
        case CompositionStatement::Certificate:
        case CompositionStatement::TrevoralbeefGuide:
            return none;
        case CompositionStatement::LumiscarGuide:
            return lumiscarGuide;
        case CompositionStatement::TrevoralCertificate:
            return trevoral;
    }
    throw Exception("unknown composition statement");
}

std::vector<std::string> compositionItemStatement(CompositionStatement variant) {
    const std::vector<std::string>& common = compositionStatementLines();
    const std::vector<StatementEdit>& edits = compositionStatementEdits(variant);
    std::vector<std::string> lines;
    lines.reserve(common.size() + edits.size());
    for (int n = 1; n <= static_cast<int>(common.size()); ++n) {
        const auto replaced = std::find_if(edits.begin(), edits.end(), [n](const StatementEdit& edit) {
            return edit.kind != StatementEdit::Kind::After && edit.line == n;
        });
        if (replaced == edits.end()) lines.push_back(common[n - 1]);
        else if (replaced->kind == StatementEdit::Kind::InPlaceOf) lines.push_back(replaced->text);
        for (const StatementEdit& edit : edits)
            if (edit.kind == StatementEdit::Kind::After && edit.line == n) lines.push_back(edit.text);
    }
    return lines;
}

void loadCompositionItems(db::Query& items, CompositionStatement variant) {
    items.sql().clear();
    for (const std::string& line : compositionItemStatement(variant)) items.sql().add(line);
    items.open();
}

}  // namespace quelm::printing
