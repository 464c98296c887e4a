// Demo registries: configuration, companies, countries and ports, currencies
// with their rates, banks, parties (entities, clients, agents, suppliers,
// carriers), products with packing data, production set-up, fleet and
// employees, export and sales parameters.
#include <cmath>
#include <string>

#include "host/demo_rows.h"
#include "platform/core/datetime.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// Small logos (24 x 24 PNG): a diamond on white.
const char kLogoGreen[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x18\x00\x00\x00\x18\x08\x02"
    "\x00\x00\x00\x6f\x15\xaa\xaf\x00\x00\x00\x60\x49\x44\x41\x54\x78\xda\xd5\xd4\xcb\x0d\xc0\x20\x0c\x04\xd1"
    "\xa9\x24\x45\x50\x5d\xba\x4f\x90\x72\xcb\x07\x8c\x33\x1c\xb0\x38\x3f\x09\xf0\x2e\x87\x34\x2c\x08\x6d\x7b"
    "\xa9\xe7\x2f\x74\x29\x11\x8b\xa0\xd2\xb5\x88\x2b\x6d\x8b\x21\xa5\x61\x31\xaa\x7c\x59\x24\x94\x57\x8b\x9c"
    "\xf2\xb4\x48\x2b\x37\x6b\x02\xa4\x5d\xcd\x7c\x6c\xf3\xfb\xcd\x85\x34\x23\x62\x86\xd6\xac\x11\xb3\xd8\x56"
    "\x2e\xff\x13\x84\x95\x2c\x48\x39\xfb\xb2\x71\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// An array and not a pointer, so that sizeof gives the length of the data. The bytes include
// zeros, at which strlen would stop. Each byte is written as its own escape, because a hex escape
// would otherwise swallow any hex digits that follow it.
const char kLogoBlue[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x18\x00\x00\x00\x18\x08\x02"
    "\x00\x00\x00\x6f\x15\xaa\xaf\x00\x00\x00\x60\x49\x44\x41\x54\x78\xda\xd5\xd4\xcb\x0d\xc0\x20\x0c\x04\xd1"
    "\xa9\x24\x95\x50\x67\xda\x4d\x90\x72\xcb\x07\x8c\x33\x1c\xb0\x38\x3f\x09\xf0\x2e\x87\x34\x2c\x08\x6d\x65"
    "\xaf\xe7\x2f\x74\x29\x11\x8b\xa0\xd2\xb5\x88\x2b\x6d\x8b\x21\xa5\x61\x31\xaa\x7c\x59\x24\x94\x57\x8b\x9c"
    "\xf2\xb4\x48\x2b\x37\x6b\x02\xa4\x5d\xcd\x7c\x6c\xf3\xfb\xcd\x85\x34\x23\x62\x86\xd6\xac\x11\xb3\xd8\x56"
    "\x2e\xff\x13\x81\x65\x48\x68\xd2\x93\x23\x7c\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

// Takes the size explicitly because the image contains zero bytes, and building the string from
// the pointer alone would cut it at the first one. Callers pass sizeof minus 1 to leave out the
// zero that ends the literal.
Variant logo(const char* bytes, size_t size) {
    return Variant::ansiString(std::string(bytes, size));
}

// Some values point to rows that are loaded only later: national currency 1 is the real of
// loadCurrencies, and country 1058 is the CODIGO_PAIS of Brazil in loadCountriesAndPorts, not its
// ID_PAIS. Change them together.
void loadConfiguration(sql::Session& s) {
    insertRow(s, "QUELM.CONFIG_QUELM",
              {{"CALCULO_FATURAMENTO", "METODO_J"},
               {"MOEDA_NACIONAL", 1},
               {"PLANO_CONTAS_UNIFICADO", 1},
               {"MASCARA_CNPJ", "99.999.999/9999-99;0"},
               {"CODIGO_PAIS_EMPRESA", 1058},
               {"UTILIZA_GRUPO_CONTAS", 0},
               {"ATIVA_CAD_PRODUTO_SUPRIMENTO", 0},
               {"LAYOUT_ORDEM_VENDA", "A"}});
    // The messages are keyed by the Oracle error code as text, with its prefix and leading zeros.
    // This code is the violation of a unique constraint.
    insertRow(s, "QUELM.MENSAGEM_ERRO",
              {{"CODIGO_ERRO", "ORA-00001"}, {"MENSAGEM", "Registro já cadastrado. Verifique os dados informados."}});
    // Oracle reports this code when Null is put into a column that must have a value.
    insertRow(s, "QUELM.MENSAGEM_ERRO",
              {{"CODIGO_ERRO", "ORA-01400"}, {"MENSAGEM", "Um campo obrigatório não foi informado."}});
    // Oracle reports this code when a row is deleted while child rows still refer to it.
    insertRow(s, "QUELM.MENSAGEM_ERRO",
              {{"CODIGO_ERRO", "ORA-02292"},
               {"MENSAGEM", "O registro não pode ser excluído porque possui registros dependentes."}});
    // Process 1; demo_purchase_orders_sending.cpp adds process 2, so the ids must stay apart.
    insertRow(s, "QUELM.PROCESSO_NOTIFICACAO",
              {{"ID_PROCESSO_NOTIFICACAO", 1},
               {"DESCRICAO", "ENVIO DE ORDEM DE COMPRA"},
               {"REMETENTE_DEFAULT", "compras@valeverde.com.br"}});
    // Inserted after the process whose id it carries. The tags are stored unreplaced, and the line
    // breaks in the message are real newline characters.
    insertRow(s, "QUELM.AUTO_TEXTO",
              {{"ID_AUTO_TEXTO", 1},
               {"DESCRICAO", "ORDEM DE COMPRA AO FORNECEDOR"},
               {"ASSUNTO", "Ordem de Compra <NUMERO_ORDEM>"},
               {"MENSAGEM", "Prezado fornecedor,\nSegue a ordem de compra <NUMERO_ORDEM>.\nAnexos: <LISTA_ANEXO>"},
               {"ID_PROCESSO_NOTIFICACAO", 1}});
}

// Codes 1 and 2 are one company and its branch, 3 is an independent one. The codes are fixed
// because other loaders and the demo orders write them as plain numbers. Each company names
// currency 1, so loadCurrencies must have run.
void loadCompanies(sql::Session& s) {
    insertRow(s, "QUELM_FIS.EMPRESA",
              {{"CODIGO_EMPRESA", 1},
               {"RAZAO_SOCIAL", "FRIGORIFICO VALE VERDE S/A"},
               {"NOME_FANTASIA", "VALE VERDE"},
               {"CNPJ", "12.345.678/0001-90"},
               {"INSCRICAO_ESTADUAL", "204.118.330.117"},
               {"ENDERECO", "RODOVIA BRIGADEIRO FARIA LIMA KM 428"},
               {"NUMERO", "S/N"},
               {"BAIRRO", "DISTRITO INDUSTRIAL"},
               {"CIDADE", "BARRETOS"},
               {"UF", "SP"},
               {"CEP", "14780-000"},
               {"PAIS", "BRASIL"},
               {"TELEFONE", "(17) 3321-4400"},
               {"FAX", "(17) 3321-4401"},
               {"SIF", 1234},
               {"ESTABELECIMENTO_ORIGEM", "FRIGORIFICO VALE VERDE S/A - S.I.F. 1234"},
               {"RAMO_ATIVIDADE", "FRIGORIFICO"},
               {"LOGOTIPO", logo(kLogoGreen, sizeof kLogoGreen - 1)},
               {"SMTP", "smtp.valeverde.com.br"},
               {"PORTA", 587},
               {"E_MAIL_COMPRADOR", "compras@valeverde.com.br"},
               {"CODIGO_INDICE", 1}});
    // The branch shares the first eight digits of the head company's CNPJ and differs in the part
    // after the slash, 0002 against 0001. It has the same logo, no fax number and a purchasing
    // address of its own.
    insertRow(s, "QUELM_FIS.EMPRESA",
              {{"CODIGO_EMPRESA", 2},
               {"RAZAO_SOCIAL", "FRIGORIFICO VALE VERDE S/A - FILIAL ROLIM"},
               {"NOME_FANTASIA", "VALE VERDE ROLIM"},
               {"CNPJ", "12.345.678/0002-71"},
               {"INSCRICAO_ESTADUAL", "00000001588613"},
               {"ENDERECO", "LINHA 184 LADO SUL KM 3"},
               {"NUMERO", "S/N"},
               {"BAIRRO", "ZONA RURAL"},
               {"CIDADE", "ROLIM DE MOURA"},
               {"UF", "RO"},
               {"CEP", "76940-000"},
               {"PAIS", "BRASIL"},
               {"TELEFONE", "(69) 3442-7100"},
               {"SIF", 2345},
               {"ESTABELECIMENTO_ORIGEM", "FRIGORIFICO VALE VERDE S/A - FILIAL ROLIM - S.I.F. 2345"},
               {"RAMO_ATIVIDADE", "FRIGORIFICO"},
               {"LOGOTIPO", logo(kLogoGreen, sizeof kLogoGreen - 1)},
               {"SMTP", "smtp.valeverde.com.br"},
               {"PORTA", 587},
               {"E_MAIL_COMPRADOR", "compras.rolim@valeverde.com.br"},
               {"CODIGO_INDICE", 1}});
    // The second company has its own CNPJ root, the blue logo and a different mail server and
    // port. The orders in demo_purchase_orders_linked.cpp are bought by this company.
    insertRow(s, "QUELM_FIS.EMPRESA",
              {{"CODIGO_EMPRESA", 3},
               {"RAZAO_SOCIAL", "CARNES SERRA AZUL LTDA"},
               {"NOME_FANTASIA", "SERRA AZUL"},
               {"CNPJ", "98.765.432/0001-10"},
               {"INSCRICAO_ESTADUAL", "28.356.714-9"},
               {"ENDERECO", "AVENIDA DOS FRIGORIFICOS"},
               {"NUMERO", "1500"},
               {"BAIRRO", "NUCLEO INDUSTRIAL"},
               {"CIDADE", "CAMPO GRANDE"},
               {"UF", "MS"},
               {"CEP", "79108-550"},
               {"PAIS", "BRASIL"},
               {"TELEFONE", "(67) 3388-9000"},
               {"SIF", 3456},
               {"ESTABELECIMENTO_ORIGEM", "CARNES SERRA AZUL LTDA - S.I.F. 3456"},
               {"RAMO_ATIVIDADE", "FRIGORIFICO"},
               {"LOGOTIPO", logo(kLogoBlue, sizeof kLogoBlue - 1)},
               {"SMTP", "mail.serraazul.com.br"},
               {"PORTA", 465},
               {"E_MAIL_COMPRADOR", "suprimentos@serraazul.com.br"},
               {"CODIGO_INDICE", 1}});
    // The only link between a company and a branch. It comes last because it names both, and
    // company 3 has no row here.
    insertRow(s, "QUELM_FIS.FILIAL", {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_FILIAL", 2}});
}

// Countries go in before the ports, which name them. Clients and slaughter destinations refer to
// the same countries later, by the ids fixed here.
void loadCountriesAndPorts(sql::Session& s) {
    // A country has two numbers: id, by which the other tables refer to it, and code, which the
    // configuration uses. China is id 2 and code 1600. Both are int and filled by position, so a
    // swap would compile.
    struct Country { int id, code; const char* name; const char* iso; };
    // Paraguay, id 10, has no port, client or slaughter destination in this data, which gives a
    // country without any dependents.
    const Country countries[] = {
        {1, 1058, "BRASIL", "BRA"},          {2, 1600, "CHINA", "CHN"},
        {3, 3514, "HONG KONG", "HKG"},       {4, 1589, "CHILE", "CHL"},
        {5, 531, "ARABIA SAUDITA", "SAU"},   {6, 2402, "EGITO", "EGY"},
        {7, 6769, "RUSSIA", "RUS"},          {8, 2445, "EMIRADOS ARABES UNIDOS", "ARE"},
        {9, 5738, "PAISES BAIXOS", "NLD"},   {10, 5860, "PARAGUAI", "PRY"},
    };
    for (const Country& c : countries) {
        insertRow(s, "QUELM_FIS.PAIS",
                  {{"ID_PAIS", c.id}, {"CODIGO_PAIS", c.code}, {"DESCRICAO", c.name}, {"SIGLA", c.iso}});
    }
    // The last field is a country id from the list above, not a country code: 3 for the port of
    // Hong Kong, never 3514.
    struct Port { int id; const char* name; int country; };
    const Port ports[] = {
        {1, "SANTOS", 1},       {2, "PARANAGUA", 1},   {3, "ITAJAI", 1},
        {4, "XANGAI", 2},       {5, "QINGDAO", 2},     {6, "HONG KONG", 3},
        {7, "SAN ANTONIO", 4},  {8, "JEDDAH", 5},      {9, "ALEXANDRIA", 6},
        {10, "SAO PETERSBURGO", 7}, {11, "JEBEL ALI", 8}, {12, "ROTERDA", 9},
    };
    for (const Port& p : ports) {
        insertRow(s, "QUELM_VEN.PORTO", {{"SEQUENCIAL_PORTO", p.id}, {"DESCRICAO", p.name}, {"ID_PAIS", p.country}});
    }
}

// Loads three currencies, then daily rates for two of them. The real gets none, being the national
// currency in the configuration. The rates come from formulas on a counter, so each load gives the
// same series.
void loadCurrencies(sql::Session& s) {
    insertRow(s, "QUELM_FIN.INDICE", {{"CODIGO_INDICE", 1}, {"DESCRICAO", "REAL"}, {"CIFRA", "R$"}});
    insertRow(s, "QUELM_FIN.INDICE", {{"CODIGO_INDICE", 2}, {"DESCRICAO", "DOLAR AMERICANO"}, {"CIFRA", "US$"}});
    insertRow(s, "QUELM_FIN.INDICE", {{"CODIGO_INDICE", 3}, {"DESCRICAO", "EURO"}, {"CIFRA", "EUR"}});
    // Business-day rates from 02/01/2026 to the demo's present, 31/03/2026
    // as written (moved with the other dates); the present has its rate
    // whatever day of the week it is.
    const TDateTime first = day(2026, 1, 2).toDateTime();
    // The last day is included in the loop. It comes from the same function as the first day, so
    // both ends move together.
    const TDateTime last = day(2026, 3, 31).toDateTime();
    // Counts the days that received rates, not calendar days, so the curves run on smoothly from a
    // Friday to the next Monday.
    int n = 0;
    // Adding 1 to a TDateTime moves it one day. Whole days are exact in a double, which is why the
    // comparison with the last day inside the loop can use plain equality.
    for (TDateTime d = first; d <= last; d += 1) {
        // DayOfWeek counts from 1 for Sunday to 7 for Saturday.
        int weekDay = DayOfWeek(d);
        // With the dates as written, 2 January is a Friday and gets n = 0; the 3rd and 4th are
        // skipped, and Monday the 5th gets n = 1.
        if ((weekDay == 1 || weekDay == 7) && d != last) continue;
        // A slow wave around 5.42 that stays between 5.34 and 5.50, rounded to four decimals by
        // scaling with 10000. For n = 0 the sine is 0 and the rate 5.4200; for n = 9 it is
        // sin(1.5), which gives 5.4998.
        const double dollar = std::round((5.4200 + 0.0800 * std::sin(n / 6.0)) * 10000) / 10000;
        // The same method with a cosine and a longer period, so the two currencies don't move in
        // step. It starts at its peak, 5.9800 for n = 0, and never falls below 5.84, which keeps
        // the euro above the dollar.
        const double euro = std::round((5.9100 + 0.0700 * std::cos(n / 7.0)) * 10000) / 10000;
        // One row per currency and day. Both currencies are written in the same pass, so a day has
        // either both rates or neither.
        insertRow(s, "QUELM_FIN.COTACAO_INDICE", {{"CODIGO_INDICE", 2}, {"DATA", Variant::date(d)}, {"VALOR", dollar}});
        insertRow(s, "QUELM_FIN.COTACAO_INDICE", {{"CODIGO_INDICE", 3}, {"DATA", Variant::date(d)}, {"VALOR", euro}});
        // Advanced only here, after both rates have used the same value; the skipped weekend days
        // never reach it.
        ++n;
    }
}

// The banks come before the notes that name them. Bank codes are fixed, while the ids of the notes
// are drawn from a sequence and shouldn't be relied on elsewhere.
void loadBanks(sql::Session& s) {
    // Bank 237 is also the one loadParties gives to its suppliers, so it has to stay in this list.
    // Bank 33 has no note, which leaves one bank for which a search of notes finds nothing.
    const std::pair<int, const char*> banks[] = {
        {1, "BANCO DO BRASIL S.A."}, {33, "BANCO SANTANDER (BRASIL) S.A."},
        {237, "BANCO BRADESCO S.A."}, {341, "ITAU UNIBANCO S.A."}};
    for (const auto& [code, name] : banks) {
        insertRow(s, "QUELM_FIN.BANCO", {{"CODIGO_BANCO", code}, {"NOME", name}});
    }
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_OBS_BANCO",
              {{"ID_ORDEM_VENDA_OBS_BANCO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_OBS_BANCO")},
               {"CODIGO_BANCO", 1},
               {"OBSERVACAO", "BANCO DO BRASIL S.A. - AG. 0180-2 BARRETOS/SP - SWIFT BRASBRRJSPO"}});
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_OBS_BANCO",
              {{"ID_ORDEM_VENDA_OBS_BANCO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_OBS_BANCO")},
               {"CODIGO_BANCO", 341},
               {"OBSERVACAO", "ITAU UNIBANCO S.A. - NEW YORK BRANCH - SWIFT ITAUUS33"}});
    // Bradesco has two notes; the second is longer than the 250 characters
    // the order's searches show.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_OBS_BANCO",
              {{"ID_ORDEM_VENDA_OBS_BANCO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_OBS_BANCO")},
               {"CODIGO_BANCO", 237},
               {"OBSERVACAO", "BANCO BRADESCO S.A. - AG. 2373 SAO PAULO/SP - SWIFT BBDEBRSPSPO"}});
    // The second row with the same bank code: a bank code does not identify a single note, only
    // the note's own id does.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_OBS_BANCO",
              {{"ID_ORDEM_VENDA_OBS_BANCO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_OBS_BANCO")},
               {"CODIGO_BANCO", 237},
               {"OBSERVACAO",
                "BENEFICIARY BANK: BANCO BRADESCO S.A. - SWIFT BBDEBRSPSPO - AV. PAULISTA 1450, SAO PAULO/SP, "
                "BRAZIL. INTERMEDIARY BANK: BANK OF NEW YORK MELLON - SWIFT IRVTUS3N - ACCOUNT 890-0360-691. "
                "PAYMENTS IN US DOLLARS ONLY, QUOTING THE INVOICE NUMBER AND THE CONTRACT NUMBER. "
                "CHARGES OUTSIDE BRAZIL ARE FOR THE REMITTER'S ACCOUNT."}});
    // The ids of this table are drawn from SQ_PERMISSAO_PRODUTO, not from a sequence with the
    // table's own name. Code that adds further rows should draw from the same one to avoid
    // clashes.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_EXIGENCIA",
              {{"ID_ORDEM_VENDA_EXIGENCIA", nextValue(s, "QUELM_VEN.SQ_PERMISSAO_PRODUTO")},
               {"OBSERVACAO", "CERTIFICADO HALAL OBRIGATORIO EM TODOS OS EMBARQUES"}});
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_EXIGENCIA",
              {{"ID_ORDEM_VENDA_EXIGENCIA", nextValue(s, "QUELM_VEN.SQ_PERMISSAO_PRODUTO")},
               {"OBSERVACAO", "INSPECAO PRE-EMBARQUE PELO IMPORTADOR"}});
}

// Parties: entity ids 1 to 29 are fixed here.
void loadParties(sql::Session& s) {
    // The general record of a party. Clients, agents, suppliers, carriers and drivers each have a
    // row in a table of their own that points back here by id.
    struct Entity { int id; const char* name; int active; const char* city; const char* country; const char* email; };
    // The ids run by role: 1 to 9 are clients, 10 to 12 agents, 13 to 17 suppliers, 18 and 19
    // carriers, 20 and 21 drivers, 22 a buyer. Names are typed again in the role tables, so a
    // rename has to be made in both places. Entity 6 is the only inactive one.
    const Entity entities[] = {
        {1, "SHANGHAI HUAXIN FOOD IMPORT CO LTD", 1, "SHANGHAI", "CHINA", "import@huaxinfood.cn"},
        {2, "PEARL RIVER MEAT TRADING LTD", 1, "HONG KONG", "HONG KONG", "trade@pearlrivermeat.hk"},
        {3, "ALIMENTOS DEL PACIFICO SPA", 1, "SANTIAGO", "CHILE", "compras@alimentospacifico.cl"},
        {4, "AL NOOR FOODSTUFF TRADING EST", 1, "JEDDAH", "ARABIA SAUDITA", "purchase@alnoorfood.sa"},
        {5, "NILE VALLEY PROVISIONS CO", 1, "CAIRO", "EGITO", "orders@nilevalley.eg"},
        {6, "GULF STAR FROZEN FOOD LLC", 0, "DUBAI", "EMIRADOS ARABES UNIDOS", "info@gulfstarfood.ae"},
        {7, "SUPERMERCADOS BOM PRECO LTDA", 1, "SAO PAULO", "BRASIL", "compras@bompreco.com.br"},
        {8, "DISTRIBUIDORA DE CARNES PAMPA LTDA", 1, "PORTO ALEGRE", "BRASIL", "pedidos@pampacarnes.com.br"},
        {9, "CASA DE CARNES MINEIRA LTDA", 1, "BELO HORIZONTE", "BRASIL", "compras@carnesmineira.com.br"},
        {10, "ASIA MEAT AGENCY LTD", 1, "SINGAPURA", "SINGAPURA", "agency@asiameat.sg"},
        {11, "MIDDLE EAST FOOD BROKERS", 1, "DUBAI", "EMIRADOS ARABES UNIDOS", "brokers@mefb.ae"},
        {12, "ANDES REPRESENTACOES LTDA", 1, "SAO PAULO", "BRASIL", "contato@andesrep.com.br"},
        {13, "PORTO SEGURO DESPACHOS ADUANEIROS LTDA", 1, "SANTOS", "BRASIL", "operacao@portoseguro-desp.com.br"},
        {14, "COMISSARIA PARANAGUA LTDA", 1, "PARANAGUA", "BRASIL", "comissaria@cpgua.com.br"},
        {15, "EMBALAGENS PAULISTA IND E COM LTDA", 1, "SAO JOSE DO RIO PRETO", "BRASIL", "vendas@embpaulista.com.br"},
        {16, "QUIMICA LIMPEZA TOTAL LTDA", 1, "RIBEIRAO PRETO", "BRASIL", "vendas@limpezatotal.com.br"},
        {17, "ETIQUETAS E ROTULOS BRASIL LTDA", 1, "CAMPINAS", "BRASIL", "comercial@etiquetasbr.com.br"},
        {18, "TRANSPORTES FRIO NORTE LTDA", 1, "BARRETOS", "BRASIL", "trafego@frionorte.com.br"},
        {19, "RODOFRIO LOGISTICA LTDA", 1, "CAMPO GRANDE", "BRASIL", "operacao@rodofrio.com.br"},
        {20, "JOAO CARLOS PEREIRA", 1, "BARRETOS", "BRASIL", ""},
        {21, "ANTONIO MARCOS SILVA", 1, "CAMPO GRANDE", "BRASIL", ""},
        {22, "LI WEI TRADING (COMPRADOR)", 1, "SHANGHAI", "CHINA", "liwei@huaxinfood.cn"},
    };
    // All entities are inserted before any role row, since those carry entity ids.
    for (const Entity& e : entities) {
        insertRow(s, "QUELM_VEN.ENTIDADE",
                  {{"ID_ENTIDADE", e.id}, {"NOME", e.name}, {"ATIVA", e.active},
                   {"CIDADE", e.city}, {"PAIS", e.country}, {"EMAIL", e.email}});
    }
    // A purchasing address, type CP, kept apart from the general address in the entity row.
    // demo_purchase_orders_sending.cpp adds a second one for this entity.
    insertRow(s, "QUELM_VEN.ENTIDADE_EMAIL", {{"ID_ENTIDADE", 15}, {"TIPO", "CP"}, {"EMAIL", "pedidos@embpaulista.com.br"}});
    // Entity 16 has this one CP address, while entity 17, also a supplier, gets none here and has
    // only its general address.
    insertRow(s, "QUELM_VEN.ENTIDADE_EMAIL", {{"ID_ENTIDADE", 16}, {"TIPO", "CP"}, {"EMAIL", "pedidos@limpezatotal.com.br"}});

    // The fields entity and country are ids of the rows loaded earlier, and code is the client's
    // own number, used by the blocking history below.
    struct Client { int code; const char* name; int entity; const char* address; const char* number;
                    const char* city; const char* uf; int country; };
    // Foreign clients have codes from 101 and EX in place of a state; Brazilian ones have codes
    // from 201, a real state and country 1. Client 106 belongs to the inactive entity 6, and its
    // country is 8, the id of the Emirates.
    const Client clients[] = {
        {101, "SHANGHAI HUAXIN FOOD IMPORT CO LTD", 1, "NO. 88 CHANGSHOU ROAD", "88", "SHANGHAI", "EX", 2},
        {102, "PEARL RIVER MEAT TRADING LTD", 2, "21 CONNAUGHT ROAD CENTRAL", "21", "HONG KONG", "EX", 3},
        {103, "ALIMENTOS DEL PACIFICO SPA", 3, "AVENIDA APOQUINDO", "4501", "SANTIAGO", "EX", 4},
        {104, "AL NOOR FOODSTUFF TRADING EST", 4, "KING ABDULAZIZ ROAD", "310", "JEDDAH", "EX", 5},
        {105, "NILE VALLEY PROVISIONS CO", 5, "26 JULY STREET", "14", "CAIRO", "EX", 6},
        {106, "GULF STAR FROZEN FOOD LLC", 6, "AL QUOZ INDUSTRIAL AREA 3", "7", "DUBAI", "EX", 8},
        {201, "SUPERMERCADOS BOM PRECO LTDA", 7, "AVENIDA DO ESTADO", "5533", "SAO PAULO", "SP", 1},
        {202, "DISTRIBUIDORA DE CARNES PAMPA LTDA", 8, "AVENIDA DAS INDUSTRIAS", "1200", "PORTO ALEGRE", "RS", 1},
        {203, "CASA DE CARNES MINEIRA LTDA", 9, "RUA DOS GUAICURUS", "410", "BELO HORIZONTE", "MG", 1},
    };
    // The name comes from this list and not from the entity, so the client row holds its own copy.
    for (const Client& c : clients) {
        insertRow(s, "QUELM_FIN.CLIENTE",
                  {{"CODIGO_CLIENTE", c.code}, {"RAZAO_SOCIAL", c.name}, {"ID_ENTIDADE", c.entity},
                   {"ENDERECO", c.address}, {"NUMERO", c.number}, {"CIDADE", c.city}, {"UF", c.uf},
                   {"ID_PAIS", c.country}});
    }
    // Blocking history: client 105 is blocked; client 103 was blocked and released.
    insertRow(s, "QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE",
              {{"ID_HISTORICO_BLOQUEIO", 1}, {"CODIGO_CLIENTE", 103}, {"DATA", day(2026, 1, 12)}, {"TIPO", "B"},
               {"MOTIVO", "TITULO VENCIDO"}, {"USUARIO", "QUELM"}});
    // A release is a row of its own, type L, and the block before it stays as it was. Client 103
    // therefore has two rows, blocked on 12 January and released on the 20th, and has to be read
    // by its latest.
    insertRow(s, "QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE",
              {{"ID_HISTORICO_BLOQUEIO", 2}, {"CODIGO_CLIENTE", 103}, {"DATA", day(2026, 1, 20)}, {"TIPO", "L"},
               {"MOTIVO", "TITULO QUITADO"}, {"USUARIO", "QUELM"}});
    // No L row follows for client 105, so its block is still in force.
    insertRow(s, "QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE",
              {{"ID_HISTORICO_BLOQUEIO", 3}, {"CODIGO_CLIENTE", 105}, {"DATA", day(2026, 2, 27)}, {"TIPO", "B"},
               {"MOTIVO", "LIMITE DE CREDITO EXCEDIDO"}, {"USUARIO", "QUELM"}});

    // The two commission types are loaded before the agents because the agents name them by id.
    insertRow(s, "QUELM_FIN.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 1}, {"DESCRICAO", "COMISSAO SOBRE VALOR FOB"}});
    insertRow(s, "QUELM_FIN.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 2}, {"DESCRICAO", "COMISSAO SOBRE VALOR DA FATURA"}});
    // Agent 501 is paid on the FOB value, type 1, and the next one on the invoice value, type 2,
    // so both bases occur.
    insertRow(s, "QUELM_FIN.REPRESENTANTE",
              {{"CODIGO_REPRESENTANTE", 501}, {"RAZAO_SOCIAL", "ASIA MEAT AGENCY LTD"}, {"ID_ENTIDADE", 10},
               {"ID_TIPO_COMISSAO", 1}});
    insertRow(s, "QUELM_FIN.REPRESENTANTE",
              {{"CODIGO_REPRESENTANTE", 502}, {"RAZAO_SOCIAL", "MIDDLE EAST FOOD BROKERS"}, {"ID_ENTIDADE", 11},
               {"ID_TIPO_COMISSAO", 2}});
    // An agent without commission type.
    insertRow(s, "QUELM_FIN.REPRESENTANTE",
              {{"CODIGO_REPRESENTANTE", 503}, {"RAZAO_SOCIAL", "ANDES REPRESENTACOES LTDA"}, {"ID_ENTIDADE", 12}});

    // The field entity ties the supplier to its general record. The address in email is stored in
    // the supplier row as well, separately from the entity's.
    struct Supplier { int code; const char* name; int entity; const char* cgc; const char* city; const char* uf;
                      const char* email; };
    // Codes 301 and 302 are customs forwarders, 401 to 403 sell materials. The latter are named by
    // the demo purchase orders, and demo_purchase_orders_linked.cpp sets their postal codes by
    // these codes.
    const Supplier suppliers[] = {
        {301, "PORTO SEGURO DESPACHOS ADUANEIROS LTDA", 13, "11.222.333/0001-44", "SANTOS", "SP",
         "operacao@portoseguro-desp.com.br"},
        {302, "COMISSARIA PARANAGUA LTDA", 14, "22.333.444/0001-55", "PARANAGUA", "PR", "comissaria@cpgua.com.br"},
        {401, "EMBALAGENS PAULISTA IND E COM LTDA", 15, "33.444.555/0001-66", "SAO JOSE DO RIO PRETO", "SP",
         "vendas@embpaulista.com.br"},
        {402, "QUIMICA LIMPEZA TOTAL LTDA", 16, "44.555.666/0001-77", "RIBEIRAO PRETO", "SP",
         "vendas@limpezatotal.com.br"},
        {403, "ETIQUETAS E ROTULOS BRASIL LTDA", 17, "55.666.777/0001-88", "CAMPINAS", "SP",
         "comercial@etiquetasbr.com.br"},
    };
    // Supplier 402 is the exception throughout: it has no bank, branch or account.
    for (const Supplier& f : suppliers) {
        // The account number is derived from the code, so it differs per supplier: 401 gets 40210
        // + 401 = 40611, with check digit 7. For 402 the bank columns are Null. Both branches of
        // each such choice must be a Variant, as Null and a number have no other common type.
        insertRow(s, "QUELM_MAT.FORNECEDOR",
                  {{"CODIGO_FORNECEDOR", f.code}, {"RAZAO_SOCIAL", f.name}, {"ID_ENTIDADE", f.entity},
                   {"CGC", f.cgc}, {"CIDADE", f.city}, {"UF", f.uf}, {"E_MAIL_FORNECEDOR", f.email},
                   {"FORMA_ENVIO_COTACAO", "E"}, {"FORMA_LANCAMENTO", f.code == 402 ? "" : "D"},
                   {"CODIGO_BANCO", f.code == 402 ? Variant::null() : Variant(237)},
                   {"CODIGO_AGENCIA", f.code == 402 ? Variant::null() : Variant(1455)},
                   {"CONTA_CORRENTE_FORNECEDOR", f.code == 402 ? Variant::null() : Variant(40210 + f.code)},
                   {"DIGITO_CONTA_CORRENTE", f.code == 402 ? "" : "7"}});
    }

    // Carrier 1 takes the orders of demo_purchase_orders_sending.cpp, carrier 2 those of
    // demo_purchase_orders_linked.cpp, so both numbers must remain.
    insertRow(s, "QUELM_VEN.TRANSPORTADORA",
              {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", "TRANSPORTES FRIO NORTE LTDA"},
               {"CNPJ", "66.777.888/0001-99"}, {"ID_ENTIDADE", 18}});
    insertRow(s, "QUELM_VEN.TRANSPORTADORA",
              {{"SEQUENCIAL_TRANSPORTADORA", 2}, {"RAZAO_SOCIAL", "RODOFRIO LOGISTICA LTDA"},
               {"CNPJ", "77.888.999/0001-00"}, {"ID_ENTIDADE", 19}});
}

// Loads each product with its technical sheet, then what refers to them: certificate composition,
// label layouts, images and the export template. The template comes last because it names a
// product, a sheet, two layouts and an image.
void loadProducts(sql::Session& s) {
    // The field seq is the key other tables use, while code is the number shown to users: the
    // striploin is 1 and 1001. An empty certificate text means that the product has no separate
    // description for certificates.
    struct Product {
        int seq, code; const char* name; const char* certificate; const char* species; const char* packing;
        double unitsPerPackage; double netWeight; int edible; int shelfDays;
    };
    // The rows vary on purpose where it matters: 6 to 8 have a certificate text, 9 is chilled with
    // 20 days of shelf life, 11 and 12 are not edible, and 12 packs ten pieces in a bundle.
    const Product products[] = {
        {1, 1001, "CONTRAFILE BOVINO CONGELADO", "", "CAIXA", "CAIXA PAPELAO 20 KG", 1, 20.0, 1, 730},
        {2, 1002, "ALCATRA BOVINA CONGELADA", "", "CAIXA", "CAIXA PAPELAO 20 KG", 1, 20.0, 1, 730},
        {3, 1003, "PICANHA BOVINA CONGELADA", "", "CAIXA", "CAIXA PAPELAO 18 KG", 1, 18.0, 1, 730},
        {4, 1004, "MUSCULO BOVINO CONGELADO", "", "CAIXA", "CAIXA PAPELAO 25 KG", 1, 25.0, 1, 730},
        {5, 1005, "PATINHO BOVINO CONGELADO", "", "CAIXA", "CAIXA PAPELAO 20 KG", 1, 20.0, 1, 730},
        {6, 1006, "CARNE BOVINA DESOSSADA CONGELADA DIANTEIRO", "CARNE BOVINA DESOSSADA CONGELADA", "CAIXA",
         "CAIXA PAPELAO 27 KG", 1, 27.0, 1, 730},
        {7, 1007, "FIGADO BOVINO CONGELADO", "MIUDO BOVINO CONGELADO - FIGADO", "CAIXA", "CAIXA PAPELAO 20 KG", 1,
         20.0, 1, 540},
        {8, 1008, "LINGUA BOVINA CONGELADA", "MIUDO BOVINO CONGELADO - LINGUA", "CAIXA", "CAIXA PAPELAO 15 KG", 1,
         15.0, 1, 540},
        {9, 1009, "QUARTO TRASEIRO BOVINO RESFRIADO", "", "PECA", "PECA EMBALADA EM FILME", 1, 95.0, 1, 20},
        {10, 1010, "COSTELA BOVINA CONGELADA", "", "CAIXA", "CAIXA PAPELAO 28 KG", 1, 28.0, 1, 730},
        {11, 1011, "SEBO BOVINO INDUSTRIAL", "", "FARDO", "FARDO 50 KG", 1, 50.0, 0, 180},
        {12, 1012, "COURO BOVINO SALGADO", "", "FARDO", "FARDO 10 PECAS", 10, 30.0, 0, 360},
    };
    for (const Product& p : products) {
        // The technical sheet first: the product names it.
        if (p.seq <= 8) {
            // The sheet takes the product's seq as its id, so product 1 has sheet 1 with code
            // FT-1001. The first literal is made a std::string because two C strings can't be
            // added.
            insertRow(s, "QUELM_PCP.FICHA_TECNICA",
                      {{"ID_FICHA_TECNICA", p.seq},
                       {"CODIGO_FICHA_TECNICA", "FT-" + std::to_string(p.code)},
                       {"DESCRICAO", std::string("FICHA TECNICA ") + p.name},
                       {"TIPO", "P"}});
        }
        // Gross weight is net weight plus the 0.8 kg of tare, so a box of 20.0 weighs 20.8. The
        // sheet id is set under the same test, seq up to 8, that decided whether a sheet was
        // inserted; if one changes, the other must too, or a product would name a sheet that isn't
        // there.
        insertRow(s, "QUELM_VEN.PRODUTO",
                  {{"SEQUENCIAL_PRODUTO", p.seq}, {"CODIGO_PRODUTO", p.code}, {"DESCRICAO", p.name},
                   {"DESCRICAO_FATURAMENTO", p.name}, {"DESCRICAO_CERTIFICADO", p.certificate},
                   {"ESPECIE_VOLUME", p.species}, {"EMBALAGEM", p.packing},
                   {"QUANTIDADE_EMBALAGEM", p.unitsPerPackage}, {"PESO_LIQUIDO", p.netWeight},
                   {"PESO_BRUTO", p.netWeight + 0.8}, {"TARA", 0.8}, {"UNIDADE_MEDIDA", "KG"},
                   {"SIF", 1234}, {"COMESTIVEL", p.edible}, {"DIAS_VALIDADE", p.shelfDays},
                   {"ID_FICHA_TECNICA", p.seq <= 8 ? Variant(p.seq) : Variant::null()}});
    }
    // The hindquarter is certified as its two cuts.
    insertRow(s, "QUELM_VEN.COMPOSICAO_CERTIFICADO",
              {{"ID_COMPOSICAO_CERTIFICADO", 1}, {"SEQUENCIAL_PRODUTO", 9},
               {"DESCRICAO", "CARNE BOVINA COM OSSO RESFRIADA - TRASEIRO"}, {"QUANTIDADE", 1}, {"PERCENTUAL", 70}});
    // The two parts add up to the whole product: 70 and 30 percent.
    insertRow(s, "QUELM_VEN.COMPOSICAO_CERTIFICADO",
              {{"ID_COMPOSICAO_CERTIFICADO", 2}, {"SEQUENCIAL_PRODUTO", 9},
               {"DESCRICAO", "OSSO BOVINO RESFRIADO"}, {"QUANTIDADE", 1}, {"PERCENTUAL", 30}});

    // The ids are fixed because the template below names them: 1 as its carton end label and 2 as
    // its inner label.
    insertRow(s, "QUELM_VEN.LAYOUT_EXP", {{"ID_LAYOUT_EXP", 1}, {"DESCRICAO", "TESTEIRA PADRAO EXPORTACAO"}});
    insertRow(s, "QUELM_VEN.LAYOUT_EXP", {{"ID_LAYOUT_EXP", 2}, {"DESCRICAO", "ETIQUETA INTERNA BILINGUE"}});
    // Type PR with an image attached, and named by the template. The next image has type EM and no
    // file, so a search that ignores the type would also offer that one.
    insertRow(s, "QUELM_VEN.IMAGEM_ETIQUETA",
              {{"ID_IMAGEM_ETIQUETA", 1}, {"DESCRICAO", "LOGO VALE VERDE"}, {"TIPO", "PR"},
               {"ARQUIVO_IMAGEM_JPG", logo(kLogoGreen, sizeof kLogoGreen - 1)},
               {"DESCRICAO_ARQUIVO_IMAGEM_JPG", "logo_vale_verde.png"}});
    // An image for shipping marks, not for product labels.
    insertRow(s, "QUELM_VEN.IMAGEM_ETIQUETA",
              {{"ID_IMAGEM_ETIQUETA", 2}, {"DESCRICAO", "LOGO EMBARQUE"}, {"TIPO", "EM"}});
    // A raw-material sheet: items may not name it.
    insertRow(s, "QUELM_PCP.FICHA_TECNICA",
              {{"ID_FICHA_TECNICA", 20}, {"CODIGO_FICHA_TECNICA", "FT-MP-01"}, {"DESCRICAO", "MATERIA PRIMA BOVINA"},
               {"TIPO", "M"}});
    // The striploin's template brings its label file to new items.
    insertRow(s, "QUELM_VEN.PRODUTO_TEMPLATE_EXPORTACAO",
              {{"SEQUENCIAL_PRODUTO", 1}, {"DESCRICAO_PRODUTO", "FROZEN BONELESS BEEF STRIPLOIN"},
               {"EMBALAGEM_PRIMARIA", "VACUO INDIVIDUAL"}, {"EMBALAGEM_SECUNDARIA", "CAIXA PAPELAO 20 KG"},
               {"ETIQUETA_INTERNA", "BILINGUE PORTUGUES/CHINES"}, {"ETIQUETA_EXTERNA", "PADRAO EXPORTACAO"},
               {"TESTEIRA", "HALAL"}, {"SIF_DIPOA", "SIF 1234"}, {"QUANTIDADE_PECAS", 4}, {"TARA", 0.8},
               {"VALIDADE", "24 MONTHS"}, {"PADRAO_LIMPEZA", "PADRAO CHINA"}, {"ID_FICHA_TECNICA", 1},
               {"LAYOUT_TESTEIRA", 1}, {"LAYOUT_INTERNA", 2}, {"PESO_PADRAO", 20.0}, {"ID_IMAGEM_ETIQUETA", 1},
               {"NOME_ARQUIVO_ETIQUETA", "etiqueta_contrafile.png"},
               {"ARQUIVO_ETIQUETA", logo(kLogoGreen, sizeof kLogoGreen - 1)}});
}

// Loads the short lists an export order chooses from, then the slaughter destinations. Countries
// and companies must exist already, as the last links name countries and one payment form names
// company 3.
void loadExportReferences(sql::Session& s) {
    // Runs parallel to the array of names that follows: the same position describes the same term,
    // so entry 2, CIF, goes with the third name.
    const std::pair<int, const char*> incoterms[] = {{1, "FOB"}, {2, "CFR"}, {3, "CIF"}, {4, "FCA"}, {5, "CPT"}};
    const char* incotermNames[] = {"FREE ON BOARD", "COST AND FREIGHT", "COST, INSURANCE AND FREIGHT",
                                   "FREE CARRIER", "CARRIAGE PAID TO"};
    // The count is written out, so a new term has to be added to both arrays and to this limit.
    for (int i = 0; i < 5; ++i) {
        insertRow(s, "QUELM_VEN.INCOTERMS",
                  {{"ID_INCOTERMS", incoterms[i].first}, {"CODIGO_INCOTERMS", incoterms[i].second},
                   {"DESCRICAO", incotermNames[i]}});
    }
    // The field allCompanies is a Variant because it has three states, Null, 1 and 0, and all
    // three occur in the list.
    struct PaymentForm { int id; const char* code; const char* name; Variant allCompanies; double advance; };
    // The percentage repeats what the description says in words, so ADI30 has 30 and TT100 has
    // 100. Only the form with 0 in allCompanies gets a company row below.
    const PaymentForm forms[] = {
        {1, "CAD", "CASH AGAINST DOCUMENTS", Variant::null(), 0},
        {2, "ADI30", "30% ADVANCE, 70% AGAINST COPY OF DOCUMENTS", Variant(1), 30},
        {3, "LC60", "IRREVOCABLE LETTER OF CREDIT AT 60 DAYS", Variant(1), 0},
        {4, "TT100", "100% ADVANCE PAYMENT (T/T)", Variant(0), 100},
    };
    for (const PaymentForm& f : forms) {
        insertRow(s, "QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO",
                  {{"ID_FORMA_PAGAMENTO_EXPORTACAO", f.id}, {"CODIGO_FORMA_PAGAMENTO", f.code},
                   {"DESCRICAO", f.name}, {"TODAS_EMPRESAS", f.allCompanies},
                   {"PERCENTUAL_ADIANTAMENTO", f.advance}});
    }
    // Full advance only for the second company.
    insertRow(s, "QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO_EMP",
              {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 4}, {"CODIGO_EMPRESA", 3}});

    // These codes are text: the leading zero is part of the code and would be lost in a number.
    // They are not consecutive, so position says nothing about them.
    const std::pair<const char*, const char*> exportTypes[] = {
        {"01", "EXPORTACAO DIRETA"}, {"02", "EXPORTACAO VIA TRADING"},
        {"03", "EXPORTACAO INDIRETA"}, {"08", "OUTROS"}};
    for (const auto& [code, name] : exportTypes) {
        insertRow(s, "QUELM_VEN.TIPO_EXPORTACAO_ZOZU", {{"COD_TP_EXPORTACAO", code}, {"DESC_TP_EXPORTACAO", name}});
    }
    // The id is the position plus 1, so PORTUGUES is 1 and ARABE is 5. Add new languages at the
    // end, or the existing ids shift.
    const char* languages[] = {"PORTUGUES", "INGLES", "ESPANHOL", "CHINES", "ARABE"};
    for (int i = 0; i < 5; ++i) {
        insertRow(s, "QUELM_PCP.IDIOMA", {{"ID_IDIOMA", i + 1}, {"DESCRICAO", languages[i]}});
    }
    // Position gives the id here too, from 1 for an open invoice to 3 for a finished one, so the
    // order of the words matters.
    const char* situations[] = {"EM ABERTO", "EMBARCADA", "FINALIZADA"};
    for (int i = 0; i < 3; ++i) {
        insertRow(s, "QUELM_VEN.SITUACAO_INVOICE", {{"ID_SITUACAO_INVOICE", i + 1}, {"DESCRICAO", situations[i]}});
    }
    // The third entry is an air cargo carrier, so the list isn't limited to sea transport.
    const char* shippingLines[] = {"ATLANTICA NAVEGACAO S/A", "OCEANO AZUL SHIPPING LINES", "CRUZEIRO DO SUL CARGO AEREO"};
    for (int i = 0; i < 3; ++i) {
        insertRow(s, "QUELM_VEN.COMPANHIA_TRANSPORTE",
                  {{"ID_COMPANHIA_TRANSPORTE", i + 1}, {"DESCRICAO", shippingLines[i]}});
    }
    insertRow(s, "QUELM_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", 1}, {"NOME", "ARMAZEM FRIGORIFICADO SANTOS"}});
    insertRow(s, "QUELM_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", 2}, {"NOME", "TERMINAL FRIO PARANAGUA"}});

    // Slaughter destinations (markets) and their countries.
    struct Destination { int id; const char* name; const char* code; Variant active; int counterMarks;
                         Variant maxVolume; Variant maxWeight; };
    // China is the only market that requires control of counter marks, and the only one with a
    // maximum volume and weight; for the others both limits are Null, not zero. The active flag
    // occurs as 1, 0 and Null, so readers of this table meet all three.
    const Destination destinations[] = {
        {1, "CHINA", "CN", Variant(1), 1, Variant(1400), Variant(27000.0)},
        {2, "UNIAO EUROPEIA", "UE", Variant(1), 0, Variant::null(), Variant::null()},
        {3, "MERCADO HALAL", "HL", Variant::null(), 0, Variant::null(), Variant::null()},
        {4, "LISTA GERAL", "LG", Variant(1), 0, Variant::null(), Variant::null()},
        {5, "RUSSIA (SUSPENSO)", "RU", Variant(0), 0, Variant::null(), Variant::null()},
    };
    // Every destination gets the same type, D. They are all inserted before the links, which name
    // them by id.
    for (const Destination& d : destinations) {
        insertRow(s, "QUELM_PEC.DESTINO_ABATE",
                  {{"ID_DESTINO_ABATE", d.id}, {"DESCRICAO", d.name}, {"SIGLA", d.code}, {"TIPO_DESTINO", "D"},
                   {"ATIVO", d.active}, {"EXIGE_CONTROLE_CONTRA_MARCA", d.counterMarks},
                   {"VOLUME_MAXIMO_CONTRA_MARCA", d.maxVolume}, {"PESO_MAXIMO_CONTRA_MARCA", d.maxWeight}});
    }
    // destination, country
    const std::pair<int, int> links[] = {{1, 2}, {4, 3}, {4, 4}, {3, 5}, {3, 6}, {4, 6}, {3, 8}, {2, 9}, {5, 7}, {4, 7}};
    // The relation goes both ways: a market has several countries, and a country may be in several
    // markets. Egypt, 6, is in the halal market and the general list; Russia, 7, is in its
    // suspended market and also in the general list, which is active.
    for (const auto& [destination, country] : links) {
        insertRow(s, "QUELM_PEC.DESTINO_ABATE_PAIS", {{"ID_DESTINO_ABATE", destination}, {"ID_PAIS", country}});
    }
}

// Sets up lines, label numbering and stores for the three companies, so loadCompanies has to come
// first.
void loadProductionSetup(sql::Session& s) {
    // The plant is text of three digits, and the same codes appear as EMPRESA in the label
    // numbering rows below. Keep the two in step.
    struct Line { int id, company; const char* name; const char* plant; };
    // Company 1 has two lines in one plant, so a plant code does not identify a line.
    const Line lines[] = {
        {1, 1, "DESOSSA - LINHA 1", "001"}, {2, 1, "DESOSSA - LINHA 2", "001"},
        {3, 2, "DESOSSA ROLIM", "002"},     {4, 3, "DESOSSA SERRA AZUL", "003"},
    };
    // The stop is decided by the company, not by the line: any further line added for company 2
    // would be stored as inactive too.
    for (const Line& l : lines) {
        // The Rolim plant's only line is stopped: its company produces no orders.
        insertRow(s, "QUELM_PCP.LINHA_PRODUCAO",
                  {{"ID_LINHA_PRODUCAO", l.id}, {"CODIGO_EMPRESA", l.company}, {"DESCRICAO", l.name},
                   {"ATIVA", l.company == 2 ? 0 : 1}, {"CODIGO_FABRICA", l.plant}});
    }
    // Here EMPRESA holds the plant text 001, while CODIGO_EMPRESA holds the number 1; despite the
    // names they are different columns with different types of value.
    insertRow(s, "QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA", {{"CODIGO_EMPRESA", 1}, {"EMPRESA", "001"}});
    insertRow(s, "QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA", {{"CODIGO_EMPRESA", 2}, {"EMPRESA", "002"}});
    insertRow(s, "QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA", {{"CODIGO_EMPRESA", 3}, {"EMPRESA", "003"}});
    // One store per company, with the store's code equal to the company's. That match is only a
    // choice of this data, and the two columns should not be used for each other.
    insertRow(s, "QUELM_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", 1}, {"CODIGO_EMPRESA", 1}, {"DESCRICAO", "CAMARA DE ESTOCAGEM 1"}});
    insertRow(s, "QUELM_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", 2}, {"CODIGO_EMPRESA", 2}, {"DESCRICAO", "CAMARA ROLIM"}});
    insertRow(s, "QUELM_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", 3}, {"CODIGO_EMPRESA", 3}, {"DESCRICAO", "CAMARA SERRA AZUL"}});
}

// The two drivers name entities 20 and 21, so loadParties must have run. Vehicles depend on
// nothing loaded here.
void loadFleetAndStaff(sql::Session& s) {
    struct Vehicle { int code; const char* name; const char* plate; const char* make; const char* model; int year; };
    const Vehicle vehicles[] = {
        {1, "CAVALO MECANICO COM SEMIRREBOQUE FRIGORIFICO", "BRV4A21", "VOLVO", "FH 540", 2022},
        {2, "CAMINHAO TRUCK BAU FRIGORIFICO", "CGR2B35", "MERCEDES-BENZ", "ATEGO 2430", 2021},
        {3, "CAVALO MECANICO COM BITREM FRIGORIFICO", "QAZ7C88", "SCANIA", "R 450", 2023},
    };
    // A vehicle row names no company or carrier.
    for (const Vehicle& v : vehicles) {
        insertRow(s, "QUELM_FRO.EQUIPAMENTO",
                  {{"CODIGO_EQUIPAMENTO", v.code}, {"DESCRICAO", v.name}, {"PLACA", v.plate},
                   {"MARCA", v.make}, {"MODELO", v.model}, {"ANO_FABRICACAO", v.year}});
    }
    // A driver has MOTORISTA 1 and an entity, but no user name. The office staff below are the
    // reverse, with a user name, MOTORISTA 0 and no entity.
    insertRow(s, "QUELM_RH.FUNCIONARIO",
              {{"CODIGO_FUNCIONARIO", 1}, {"NOME", "JOAO CARLOS PEREIRA"}, {"ID_ENTIDADE", 20},
               {"CPF", "123.456.789-09"}, {"MOTORISTA", 1}});
    insertRow(s, "QUELM_RH.FUNCIONARIO",
              {{"CODIGO_FUNCIONARIO", 2}, {"NOME", "ANTONIO MARCOS SILVA"}, {"ID_ENTIDADE", 21},
               {"CPF", "987.654.321-00"}, {"MOTORISTA", 1}});
    // The user name links the employee to a login of the system, so it must match that login
    // exactly.
    insertRow(s, "QUELM_RH.FUNCIONARIO",
              {{"CODIGO_FUNCIONARIO", 3}, {"NOME", "MARIA HELENA COSTA"}, {"USERNAME", "VENDAS"}, {"MOTORISTA", 0}});
    // This user name is also the one recorded in the clients' blocking history.
    insertRow(s, "QUELM_RH.FUNCIONARIO",
              {{"CODIGO_FUNCIONARIO", 4}, {"NOME", "PAULO ROBERTO ALVES"}, {"USERNAME", "QUELM"}, {"MOTORISTA", 0}});
}

// Writes one row per company into each of three parameter tables. The companies are set up
// differently, so that the demo shows functions switched on, switched off and left without a
// value. A column not listed in a row is not set by this code.
void loadCompanyParameters(sql::Session& s) {
    // Head company: proformas, production distribution, the integration and
    // the financial control switched on.
    insertRow(s, "QUELM_VEN.PARAMETRO_EXPORTACAO",
              {{"CODIGO_EMPRESA", 1}, {"UTILIZA_VALOR_BASE_FOB", 1}, {"UTILIZA_ESPECIFICACAO_PRODUTO", 1},
               {"MASCARA_CERTIFICADO_SANITARIO", "9999/9999"}, {"MASCARA_NUMERO_CONTAINER", "LLLU 999999-9"},
               {"MASCARA_NUMERO_INVOICE", "999/9999"}, {"PERMITE_ALTERAR_VLR_CONTAINER", 1},
               {"DISTRIBUI_PRODUCAO_ENCOMENDADA", 1}, {"TIPO_TRANSFERENCIA", "F"},
               {"NUMERACAO_AUTOMATICA_PROFORMA", 1}, {"PREFIXO_NUMERACAO_PROFORMA", "VV"},
               {"ULTIMO_NUMERO_PROFORMA", 3}, {"NUMERACAO_AUTOMATICA_INVOICE", 1}, {"ULTIMO_NUMERO_INVOICE", 4},
               {"SUFIXO_NUMERACAO_INVOICE", "26"}, {"UTILIZA_PROFORMA", 1}, {"UTILIZA_INTEGRACAO_ZOZU", 1},
               {"PERMITE_VINC_CONTRATO_INVOICE", 1}, {"PERMITE_LIQ_CONTRATO_INVOICE", 1},
               {"MASCARA_CONTRATO_CAMBIO", "999999999"}, {"MASCARA_NUMERO_RE", "99/9999999-999"},
               {"MASCARA_NUMERO_SD", "9999999999-9"}, {"ZOZU_PERMITE_EDITAR_INVOICE", 1},
               {"ZOZU_PERMITE_EDITAR_CONTAINER", 1}, {"ZOZU_PERMITE_EDITAR_CONTRATO", 0},
               {"ATIVA_VENDA_FINS_EXPORTACAO", 1}, {"INFORMAR_ORDEM_COMPRA", 0}, {"ATIVA_CALCULO_FRETE_MARITIMO", 1},
               {"MASCARA_REFERENCIA_FRIGORIFICO", "VV-9999/99"}, {"VALIDA_PRE_PAGTO_FATURAMENTO", 1},
               {"ATIVA_CONTROLE_FINANCEIRO_OP", 1}, {"OBRIGA_COMPRADOR_ORDEM_VENDA", 1},
               {"UTILIZA_WORKFLOW_PROFORMA", 1}, {"UTILIZA_PROCESSO_WEB_PROFORMA", 0},
               {"PACKING", "CARTON BOXES, VACUUM PACKED"}, {"TEMPERATURE", "-18 C OR COLDER"},
               {"VALIDITY", "24 MONTHS FROM PRODUCTION DATE"}});
    // The branch has most functions off. Its automatic invoice numbering is on with a last number
    // of 0, where the head company stands at 4, and its suffix is VN instead of 26.
    insertRow(s, "QUELM_VEN.PARAMETRO_EXPORTACAO",
              {{"CODIGO_EMPRESA", 2}, {"UTILIZA_VALOR_BASE_FOB", 0}, {"DISTRIBUI_PRODUCAO_ENCOMENDADA", 0},
               {"UTILIZA_PROFORMA", 0}, {"UTILIZA_INTEGRACAO_ZOZU", 0}, {"NUMERACAO_AUTOMATICA_INVOICE", 1},
               {"ULTIMO_NUMERO_INVOICE", 0}, {"SUFIXO_NUMERACAO_INVOICE", "VN"},
               {"PACKING", "CARTON BOXES"}, {"TEMPERATURE", "-18 C"}, {"VALIDITY", "24 MONTHS"}});
    // Second company: a plain set-up, informs purchase orders on every order;
    // its users choose the companies that produce an order.
    insertRow(s, "QUELM_VEN.PARAMETRO_EXPORTACAO",
              {{"CODIGO_EMPRESA", 3}, {"UTILIZA_VALOR_BASE_FOB", 0}, {"UTILIZA_ESPECIFICACAO_PRODUTO", 1},
               {"DISTRIBUI_PRODUCAO_ENCOMENDADA", 1}, {"NUMERACAO_AUTOMATICA_INVOICE", 0},
               {"UTILIZA_PROFORMA", 0}, {"UTILIZA_INTEGRACAO_ZOZU", 0}, {"INFORMAR_ORDEM_COMPRA", 1},
               {"VALIDA_PRE_PAGTO_FATURAMENTO", 0}, {"ATIVA_CONTROLE_FINANCEIRO_OP", 0},
               {"OBRIGA_COMPRADOR_ORDEM_VENDA", 0}, {"PACKING", "CARTON BOXES 20 KG"},
               {"TEMPERATURE", "-18 C"}, {"VALIDITY", "2 YEARS"}});

    // General sales parameters. The billing date goes through day(), so it moves together with the
    // other demo dates.
    insertRow(s, "QUELM_VEN.PARAMETROS",
              {{"CODIGO_EMPRESA", 1}, {"IMPRIME_DADOS_CERTIFICADO", 1}, {"SOMA_FRETE_NOTA", 0},
               {"DATA_FATURAMENTO", day(2026, 3, 2)}});
    insertRow(s, "QUELM_VEN.PARAMETROS",
              {{"CODIGO_EMPRESA", 2}, {"IMPRIME_DADOS_CERTIFICADO", 1}, {"SOMA_FRETE_NOTA", 0},
               {"DATA_FATURAMENTO", day(2026, 3, 2)}});
    // Company 3 has no billing date, and it is the only one that adds freight to the invoice and
    // does not print certificate data.
    insertRow(s, "QUELM_VEN.PARAMETROS",
              {{"CODIGO_EMPRESA", 3}, {"IMPRIME_DADOS_CERTIFICADO", 0}, {"SOMA_FRETE_NOTA", 1}});
    // Another table called PARAMETROS, in the schema QUELM_PEC instead of QUELM_VEN, so the schema
    // must always be written. Only the head company is enabled for the European Union.
    insertRow(s, "QUELM_PEC.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"HABILITADO_UE", 1}});
    insertRow(s, "QUELM_PEC.PARAMETROS", {{"CODIGO_EMPRESA", 2}, {"HABILITADO_UE", 0}});
    insertRow(s, "QUELM_PEC.PARAMETROS", {{"CODIGO_EMPRESA", 3}, {"HABILITADO_UE", 0}});
}

}  // namespace

// The single entry point of these registries. Most ids are fixed, so it is meant for empty tables:
// a second run would insert the same ids again.
void loadRegistryData(sql::Session& session) {
    // Parents first: a company names its currency and its postal code's city.
    loadConfiguration(session);
    // Before the companies, each of which names currency 1.
    loadCurrencies(session);
    // Before the parties and export references, since clients and slaughter destinations carry
    // country ids.
    loadCountriesAndPorts(session);
    // Before the export references, production set-up and parameters, all of which name company
    // codes.
    loadCompanies(session);
    // Before the parties, because suppliers with an account name bank 237.
    loadBanks(session);
    // Before the fleet and staff, whose drivers point to entities loaded here.
    loadParties(session);
    loadProducts(session);
    // Needs both the countries and the companies: one payment form is tied to company 3.
    loadExportReferences(session);
    loadProductionSetup(session);
    loadFleetAndStaff(session);
    // Needs only the companies, so its place at the end is not required by the steps after them.
    loadCompanyParameters(session);
}

}  // namespace quelm::host::demo
