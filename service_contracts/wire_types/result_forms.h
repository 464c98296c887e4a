#pragma once
// The two result forms of the services published by the same provider (cargo,
// load invoice, transport document, cargo manifest), for field lists by wire
// identity: one line per class names only what differs.
//
// Result envelope (type names beginning with RetornoOf): CodigoMensagem
// Integer, DataRetorno string, Mensagem string, Objeto (the payload: its
// kind, type, marks and, for an array, its item name), Status Boolean.
#define WIRE_RESULT_ENVELOPE(X, ObjetoKind, ObjetoType, ObjetoMarks, ObjetoItemName) \
    X(VALUE, CodigoMensagem, soap::Integer, soap::kNoMark, "")                      \
    X(VALUE, DataRetorno, soap::String, soap::kNoMark, "")                          \
    X(VALUE, Mensagem, soap::String, soap::kNoMark, "")                             \
    X(ObjetoKind, Objeto, ObjetoType, ObjetoMarks, ObjetoItemName)                  \
    X(VALUE, Status, soap::Boolean, soap::kNoMark, "")

// Page (type names beginning with PaginacaoOf): Itens (an array: OBJECTS or
// VALUES, its type and item name), NumeroTotalDeRegistro Integer.
#define WIRE_RESULT_PAGE(X, ItensKind, ItensArray, ItensItemName)  \
    X(ItensKind, Itens, ItensArray, soap::kNoMark, ItensItemName) \
    X(VALUE, NumeroTotalDeRegistro, soap::Integer, soap::kNoMark, "")
