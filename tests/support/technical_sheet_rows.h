#pragma once
// The technical-sheet rows of the order workspace fixture's products:
// CONTRAFILE (1001, sequence 1) with every section of its sheet filled,
// ALCATRA (1002, sequence 2) with empty descriptions, and PICANHA (1003,
// sequence 3, new) with its descriptions only. Sheet 901 holds material
// 7001 (primary) and sheet 902, which holds 7002 (secondary) and 7003
// (primary). The employee MARIA SOUZA (user QUELM) made the sheets and
// approved CONTRAFILE's material.
#include <string>

#include "host/demo_rows.h"
#include "platform/core/datetime.h"
#include "platform/sql/database.h"

namespace quelm::testing_support {

// Picture bytes of each kind (headers only: the sheet types them by name).
inline const std::string kSheetPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x18\0\0\0\x10\x08\x02\0\0\0", 29);
inline const std::string kSheetJpeg("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC0\x00\x11\x08\x00\x20\x00\x30\x03", 18);

inline constexpr const char* kSheetTables[] = {
    "QUELM_VEN.PRODUTO_EAN",         "QUELM_VEN.PRODUTO_PCP",         "QUELM_VEN.TABELA_NUTRICIONAL",
    "QUELM_VEN.LOG_PRODUTO_FISCAL",  "QUELM_PCP.PADRAO_PRODUTO",      "QUELM_PCP.IMAGENS_FICHA_TECNICA",
    "QUELM_PCP.FICHA_TECNICA_ITEM",  "QUELM_PCP.REVISAO_FICHA_TECNICA", "QUELM_MAT.HISTORICO_BLOQUEIO_MATERIAL",
    "QUELM_FIS.CLASSIFICACAO_FISCAL", "QUELM_FIS.GRUPO_ICMS",         "QUELM_FIS.TABELA_EFD"};

inline void InsertSheetRows(sql::Session& s) {
    using host::demo::insertRow;
    for (const char* table : kSheetTables) s.execute(std::string("DELETE FROM ") + table);
    s.execute("DELETE FROM QUELM_PCP.FICHA_TECNICA WHERE ID_FICHA_TECNICA IN (901, 902)");
    s.execute("DELETE FROM QUELM_MAT.MATERIAL WHERE CODIGO_MATERIAL IN (7001, 7002, 7003, 7100)");
    s.execute("DELETE FROM QUELM_PCP.IDIOMA WHERE ID_IDIOMA = 93");
    s.execute("DELETE FROM QUELM_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 3");
    s.execute("DELETE FROM QUELM_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 77");
    insertRow(s, "QUELM_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 77}, {"NOME", "MARIA SOUZA"}, {"USERNAME", "quelm"}});
    // What the products' sheets name, first: fiscal tables, sheets and materials.
    insertRow(s, "QUELM_FIS.CLASSIFICACAO_FISCAL",
              {{"CODIGO_CLASSIFICACAO_FISCAL", 20}, {"DESCRICAO", "CARNE BOVINA CONGELADA"}, {"NCM", "02023000"}});
    insertRow(s, "QUELM_FIS.GRUPO_ICMS", {{"CODIGO_GRUPO_ICMS", 3}, {"DESCRICAO", "EXPORTACAO"}});
    for (int sheet : {901, 902})
        insertRow(s, "QUELM_PCP.FICHA_TECNICA", {{"ID_FICHA_TECNICA", sheet},
                                                 {"CODIGO_FICHA_TECNICA", "FT-" + std::to_string(sheet)}});
    const struct { int code; const char* name; } materials[] = {
        {7001, "SACO TERMOENCOLHIVEL"}, {7002, "CAIXA PAPELAO 25KG"}, {7003, "ETIQUETA INTERNA"}, {7100, "CONTRAFILE"}};
    for (const auto& m : materials)
        insertRow(s, "QUELM_MAT.MATERIAL", {{"CODIGO_MATERIAL", m.code}, {"NOME", m.name}});

    s.execute(
        "UPDATE QUELM_VEN.PRODUTO SET REGISTRO_ROTULO = '0123/2020', DESCRICAO_MINISTERIO = 'CONTRAFILE BOVINO CONGELADO',"
        " QUANTIDADE_MINIMA_PECAS = 2, QUANTIDADE_MAXIMA_PECAS = 4, PESO_PECA_MINIMO = 2.5, PESO_PECA_MAXIMO = 4.5,"
        " DIAS_VALIDADE = 720, PESO_BRUTO = 25, TIPO_EMBALAGEM_PRIMARIA = 'VACUO', TEMPERATURA_CONSERVACAO = '-18 C',"
        " CARACTERISTICA_PRODUTO = 'CORTE LIMPO SEM APONEUROSE', DESCRITIVO_EMBALAGEM_PRIMARIA = 'SACO A VACUO',"
        " DESCRITIVO_EMB_SECUNDARIA = 'CAIXA DE PAPELAO ONDULADO', USUARIO_CRIACAO = 'QUELM', ID_FICHA_TECNICA = 901,"
        " CODIGO_MATERIAL = 7100, DATA_CRIACAO = :criado, CODIGO_CLASSIFICACAO_FISCAL = 20,"
        " CODIGO_GRUPO_ICMS = 3, DESTACA_IPI_BASE_CALCULO_ICMS = '1', SUBSTITUICAO_PIS_COFINS = '0',"
        " PAPEL_IMUNE = '1', TIPO_FRETE = 'S', CREDITO_PRESUMIDO = -1234.5, ALIQUOTA_ICMS_INTERNO = 12,"
        " COMESTIVEL = 1, PRINCIPAL = '0', NUMERO_RECOPI = 'RC-77', CODIGO_TIPO_EFD = '04'"
        " WHERE SEQUENCIAL_PRODUTO = 1",
        {{"criado", Variant::date(EncodeDate(2025, 6, 1))}});
    s.execute("UPDATE QUELM_VEN.PRODUTO SET DESCRICAO_MINISTERIO = 'ALCATRA BOVINA', CARACTERISTICA_PRODUTO = NULL,"
              " DESCRITIVO_EMBALAGEM_PRIMARIA = NULL, DESCRITIVO_EMB_SECUNDARIA = ' ' WHERE SEQUENCIAL_PRODUTO = 2");
    insertRow(s, "QUELM_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 3}, {"CODIGO_PRODUTO", 1003}, {"DESCRICAO", "PICANHA"},
                                       {"DESCRICAO_MINISTERIO", "PICANHA BOVINA"}});
    insertRow(s, "QUELM_FIS.TABELA_EFD", {{"TABELA", "T"}, {"CODIGO", "04"}, {"DESCRICAO", "PRODUTO ACABADO"}});

    insertRow(s, "QUELM_VEN.PRODUTO_EAN", {{"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1},
                                           {"CODIGO_EAN", "7890000000011"}, {"PADRAO", "13"}});
    insertRow(s, "QUELM_VEN.PRODUTO_EAN", {{"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1},
                                           {"CODIGO_EAN", "17890000000018"}, {"PADRAO", "14"}});
    insertRow(s, "QUELM_VEN.PRODUTO_EAN", {{"CODIGO_EMPRESA", 2}, {"SEQUENCIAL_PRODUTO", 1},
                                           {"CODIGO_EAN", "7890000000999"}, {"PADRAO", "13"}});
    insertRow(s, "QUELM_PCP.IDIOMA", {{"ID_IDIOMA", 93}, {"DESCRICAO", "ESPANHOL"}});
    insertRow(s, "QUELM_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", 1}, {"ID_IDIOMA", 2},
                                           {"DESCRICAO_MINISTERIO", "FROZEN BONELESS BEEF STRIPLOIN"}});
    insertRow(s, "QUELM_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", 1}, {"ID_IDIOMA", 93},
                                           {"DESCRICAO_MINISTERIO", "BIFE ANCHO CONGELADO"}});
    const struct { const char* kind; const char* text; const char* reference; } standards[] = {
        {"Q", "PH", "5,4 A 5,8"}, {"Q", "COR", "VERMELHO CEREJA"}, {"M", "SALMONELLA", "AUSENCIA EM 25G"}};
    int id = 1;
    for (const auto& st : standards)
        insertRow(s, "QUELM_PCP.PADRAO_PRODUTO", {{"ID_PADRAO_PRODUTO", id++}, {"SEQUENCIAL_PRODUTO", 1},
                                                  {"TIPO_PADRAO", st.kind}, {"DESCRICAO", st.text},
                                                  {"REFERENCIA", st.reference}});
    const struct { const char* text; const char* quantity; const char* daily; } nutrition[] = {
        {"Valor energetico", "150 kcal", "8%"}, {"Proteinas", "21 g", "28%"}, {"Gorduras totais", "7 g", "13%"},
        {"Gorduras saturadas", "3 g", "14%"},   {"Sodio", "55 mg", "2%"}};
    id = 10;
    for (const auto& n : nutrition)
        insertRow(s, "QUELM_VEN.TABELA_NUTRICIONAL", {{"ID_TABELA_NUTRICIONAL", id++}, {"SEQUENCIAL_PRODUTO", 1},
                                                      {"DESCRICAO", n.text}, {"QUANTIDADE", n.quantity},
                                                      {"PERCENTUAL_DIARIO", n.daily}});
    const struct { const char* kind; const char* file; const std::string* bytes; const char* text; } pictures[] = {
        {"PR", "contrafile.png", &kSheetPng, "PECA INTEIRA"},
        {"PR", "corte.Jpg", &kSheetJpeg, "CORTE TRANSVERSAL"},
        {"EP", "vacuo.tif", &kSheetPng, "EMBALAGEM A VACUO"},
        {"ES", "caixa.JPEG", &kSheetJpeg, "CAIXA MASTER"}};
    id = 20;
    for (const auto& p : pictures)
        insertRow(s, "QUELM_PCP.IMAGENS_FICHA_TECNICA",
                  {{"ID_IMAGEM_FICHA_TECNICA", id++}, {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_IMAGEM", p.kind},
                   {"ARQUIVO", Variant::ansiString(*p.bytes)}, {"DESCRICAO", p.text}, {"NOME_ARQUIVO", p.file}});

    const struct { int sheet; Variant component; Variant material; const char* kind; } items[] = {
        {901, Variant::null(), Variant(7001), "P"},
        {901, Variant(902), Variant::null(), ""},
        {902, Variant::null(), Variant(7002), "S"},
        {902, Variant::null(), Variant(7003), "P"}};
    id = 30;
    for (const auto& it : items)
        insertRow(s, "QUELM_PCP.FICHA_TECNICA_ITEM",
                  {{"ID_FICHA_TECNICA_ITEM", id++}, {"ID_FICHA_TECNICA", it.sheet},
                   {"ID_FICHA_TECNICA_COMPONENTE", it.component}, {"CODIGO_MATERIAL", it.material},
                   {"ESPECIE", *it.kind ? "E" : "C"}, {"TIPO_EMBALAGEM", *it.kind ? Variant(it.kind) : Variant::null()}});

    const struct { int number; const char* text; int day; } revisions[] = {
        {1, "AJUSTE DE PESO", 10}, {1, "NOVA FOTO", 10}, {2, "TROCA DE EMBALAGEM", 20}};
    id = 40;
    for (const auto& r : revisions)
        insertRow(s, "QUELM_PCP.REVISAO_FICHA_TECNICA",
                  {{"ID_REVISAO_FICHA_TECNICA", id++}, {"SEQUENCIAL_PRODUTO", 1}, {"NUMERO_REVISAO", r.number},
                   {"DATA_REVISAO", Variant::date(EncodeDate(2026, 1, r.day))}, {"DESCRITIVO", r.text}});

    const struct { int id; const char* situation; const char* text; } changes[] = {
        {50, "P", "NCM ALTERADO"}, {51, "A", "GRUPO ICMS ALTERADO"}, {52, nullptr, "CREDITO ALTERADO"}};
    for (const auto& c : changes)
        insertRow(s, "QUELM_VEN.LOG_PRODUTO_FISCAL",
                  {{"ID_LOG_PRODUTO_FISCAL", c.id}, {"SEQUENCIAL_PRODUTO", 1},
                   {"DATA_ALTERACAO", Variant::date(EncodeDate(2026, 2, 5))}, {"USUARIO_ALTERACAO", "JOAO"},
                   {"DESCRITIVO", c.text}, {"SITUACAO_APROVACAO", c.situation ? Variant(c.situation) : Variant::null()}});

    // The newest approval of the product's material: the highest id of the latest day.
    const struct { int id; int day; const char* user; } approvals[] = {{60, 1, "JOAO"}, {61, 9, "JOAO"}, {62, 9, "QUELM"}};
    for (const auto& a : approvals)
        insertRow(s, "QUELM_MAT.HISTORICO_BLOQUEIO_MATERIAL",
                  {{"ID_HISTORICO_BLOQUEIO_MATERIAL", a.id}, {"CODIGO_MATERIAL", 7100},
                   {"DATA", Variant::date(EncodeDate(2026, 2, a.day))}, {"TIPO", "D"},
                   {"SITUACAO_APROVACAO", "A"}, {"USUARIO_APROVACAO", a.user}});
}

}  // namespace quelm::testing_support
