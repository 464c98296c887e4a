/*
 * Feeds class generation through X-macros: a list calls the macro passed as X once per field,
 * giving kind, member name, type, marks and item name. The calls have no separator between them,
 * so X must supply its own punctuation. Booleans, integers, strings and enumerations go as VALUE,
 * nested contracts and decimals as OBJECT, arrays as OBJECTS or VALUES with their item name.
 * Fields stand in ordinal alphabetical order, the default member order of .NET data contracts.
 * Type names are resolved only where a list is expanded, so lists may refer to types whose lists
 * come later.
 */
#pragma once
// Ports, port terminals, ships, voyages, schedules and transhipments; the
// loading with its containers, container types, products, commercial
// proposal, attachments, driver contacts, cost centre, distribution,
// details, temperature range, responsible company, dock and loading block.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.Carga

#define WIRE_FIELDS_Embarcador_Carga_Porto(X)                                                              \
    X(VALUE, AtivarDespachanteComoConsignatario, soap::Boolean, soap::kNoMark, "")                         \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                                                  \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                                     \
    X(VALUE, CodigoDocumento, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, CodigoIATA, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                                           \
    X(VALUE, CodigoMercante, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, DiasAntesDoPodParaEnvioDaDocumentacao, soap::Integer, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, Empresa, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                               \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")                                           \
    X(OBJECT, Localidade, wire::Embarcador_Localidade::Endereco, soap::kNoMark, "")                        \
    X(VALUE, QuantidadeHorasFaturamentoAutomatico, soap::Integer, soap::kNoMark, "")

// Nests Porto, while Porto has no terminal field, so the link runs one way and the two types form
// no cycle. Porto marks DiasAntesDoPodParaEnvioDaDocumentacao as optional and nillable; no field
// here has such a mark, so QuantidadeDiasEnvioDocumentacao declares no way to tell an unset value
// from zero. A field added after Terminal needs a backslash on the Terminal line, because the last
// entry ends the macro.
#define WIRE_FIELDS_Embarcador_Carga_TerminalPorto(X)                            \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                        \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                           \
    X(VALUE, CodigoDocumento, soap::String, soap::kNoMark, "")                   \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                 \
    X(VALUE, CodigoMercante, soap::String, soap::kNoMark, "")                    \
    X(VALUE, CodigoObservacaoContribuinte, soap::String, soap::kNoMark, "")      \
    X(VALUE, CodigoTerminal, soap::String, soap::kNoMark, "")                    \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                         \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")                 \
    X(OBJECT, Porto, wire::Embarcador_Carga::Porto, soap::kNoMark, "")           \
    X(VALUE, QuantidadeDiasEnvioDocumentacao, soap::Integer, soap::kNoMark, "")  \
    X(OBJECT, Terminal, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")

// Shows how the ordinal sort treats capitals: CodigoIMO and CodigoIRIN come before
// CodigoIntegracao because M and R sort before a small n. A sort that ignores case would put
// CodigoIntegracao between the two and change the member order. TipoEmbarcacao is an enumeration
// and therefore a VALUE, which leaves this type with no nested contract.
#define WIRE_FIELDS_Embarcador_Carga_Navio(X)                                                   \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                                       \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                          \
    X(VALUE, CodigoDocumento, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, CodigoEmbarcacao, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, CodigoIMO, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, CodigoIRIN, soap::String, soap::kNoMark, "")                                       \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                                \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")                                \
    X(VALUE, TipoEmbarcacao, wire::Embarcador_Enumeradores::TipoEmbarcacao, soap::kNoMark, "")

// Holds one port and terminal of its own and also a list of Schedule entries, each with its own
// port, terminal and dates. Nothing here links the two sets, so code that fills one does not fill
// the other. Schedules is of kind OBJECTS: its type is the array contract, and "Schedule" names
// the element of a single item. The dates are strings, so this list enforces no format and a
// caller has to parse them before comparing them.
#define WIRE_FIELDS_Embarcador_Carga_Viagem(X)                                                    \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                                         \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                            \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                                  \
    X(VALUE, DataDeadLine, soap::String, soap::kNoMark, "")                                       \
    X(VALUE, DataPrevisaoChegadaNavio, soap::String, soap::kNoMark, "")                           \
    X(VALUE, DataPrevisaoSaidaNavio, soap::String, soap::kNoMark, "")                             \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                          \
    X(VALUE, Direcao, wire::Embarcador_Enumeradores::DirecaoViagemMultimodal, soap::kNoMark, "")  \
    X(VALUE, ETAConfirmado, soap::Boolean, soap::kNoMark, "")                                     \
    X(VALUE, ETSConfirmado, soap::Boolean, soap::kNoMark, "")                                     \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")                                  \
    X(OBJECT, Navio, wire::Embarcador_Carga::Navio, soap::kNoMark, "")                            \
    X(VALUE, NumeroViagem, soap::Integer, soap::kNoMark, "")                                      \
    X(OBJECT, PortoAtracacao, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                   \
    X(OBJECTS, Schedules, wire::Embarcador_Carga::ArrayOfSchedule, soap::kNoMark, "Schedule")     \
    X(OBJECT, TerminalAtracacao, wire::Embarcador_Carga::TerminalPorto, soap::kNoMark, "")

// All nine fields also occur in Viagem with the same types, so a type changed here usually has to
// be changed there too. There is no code field and no reference back to the voyage: an entry is
// tied to its voyage only by standing in that voyage's Schedules, and this also keeps the nesting
// free of cycles.
#define WIRE_FIELDS_Embarcador_Carga_Schedule(X)                                            \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                                   \
    X(VALUE, DataDeadLine, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, DataPrevisaoChegadaNavio, soap::String, soap::kNoMark, "")                     \
    X(VALUE, DataPrevisaoSaidaNavio, soap::String, soap::kNoMark, "")                       \
    X(VALUE, ETAConfirmado, soap::Boolean, soap::kNoMark, "")                               \
    X(VALUE, ETSConfirmado, soap::Boolean, soap::kNoMark, "")                               \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")                            \
    X(OBJECT, PortoAtracacao, wire::Embarcador_Carga::Porto, soap::kNoMark, "")             \
    X(OBJECT, TerminalAtracacao, wire::Embarcador_Carga::TerminalPorto, soap::kNoMark, "")

// Has the deepest nesting among these lists: Transbordo to Viagem to Schedule to TerminalPorto to
// Porto. A ship can appear twice, directly in Navio and again inside Viagem, and the same holds
// for ports and terminals; no rule here makes the copies agree. Sequencia travels as ordinary
// data, so the position of an item in an array does not set it.
#define WIRE_FIELDS_Embarcador_Carga_Transbordo(X)                                 \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                   \
    X(OBJECT, Navio, wire::Embarcador_Carga::Navio, soap::kNoMark, "")             \
    X(OBJECT, Porto, wire::Embarcador_Carga::Porto, soap::kNoMark, "")             \
    X(VALUE, Sequencia, soap::Integer, soap::kNoMark, "")                          \
    X(OBJECT, Terminal, wire::Embarcador_Carga::TerminalPorto, soap::kNoMark, "")  \
    X(OBJECT, Viagem, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")

// Uses both array kinds. BlocosPedidosCarregamento is OBJECTS because its items are contracts,
// while ProtocolosPedidos is VALUES because its items are plain integers: protocols 7 and 9 become
// two items named "int". Branch, cargo type, operation type and vehicle model are given as string
// codes, but driver, vehicle and trailer are nested contracts. ProtocoloPreCarga is a string
// although the two protocol fields before it are integers, so they can't share one conversion.
#define WIRE_FIELDS_Embarcador_Carga_Carregamento(X)                                                                                              \
    X(OBJECTS, BlocosPedidosCarregamento, wire::Embarcador_Pedido::ArrayOfBlocosPedidosCarregamento, soap::kNoMark, "BlocosPedidosCarregamento")  \
    X(VALUE, CodigoIntegracaoFilial, soap::String, soap::kNoMark, "")                                                                             \
    X(VALUE, CodigoIntegracaoTipoCarga, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, CodigoIntegracaoTipoOperacao, soap::String, soap::kNoMark, "")                                                                       \
    X(VALUE, CodigoModeloVeicular, soap::String, soap::kNoMark, "")                                                                               \
    X(OBJECT, Motorista, wire::Embarcador_Carga::Motorista, soap::kNoMark, "")                                                                    \
    X(VALUE, NumeroCarregamento, soap::String, soap::kNoMark, "")                                                                                 \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                                                         \
    X(VALUE, ProtocoloCarregamento, soap::Integer, soap::kNoMark, "")                                                                             \
    X(VALUE, ProtocoloIntegracaoCarga, soap::Integer, soap::kNoMark, "")                                                                          \
    X(VALUE, ProtocoloPreCarga, soap::String, soap::kNoMark, "")                                                                                  \
    X(VALUES, ProtocolosPedidos, wire::Arrays::ArrayOfint, soap::kNoMark, "int")                                                                  \
    X(OBJECT, Reboque1, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")                                                                       \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")

// Tara is an integer here but a decimal in TipoContainer, so copying a type's tare of 2230.5 into
// a container needs a rounding decision. The decimals use OBJECT although they are single numbers,
// because the kind follows soap::XSDecimal; changing one to VALUE would treat it like an integer.
// The field TipoContainer has the same name as its type, and the wire:: qualification keeps the
// type reachable once a member of that name exists.
#define WIRE_FIELDS_Embarcador_Carga_Container(X)                                                          \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                                                  \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                                     \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                                           \
    X(OBJECT, DencidadeProduto, soap::XSDecimal, soap::kNoMark, "")                                        \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")                                           \
    X(VALUE, Lacre1, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, Lacre2, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, Lacre3, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                                      \
    X(OBJECT, PesoLiquido, soap::XSDecimal, soap::kNoMark, "")                                             \
    X(VALUE, Tara, soap::Integer, soap::kNoMark, "")                                                       \
    X(OBJECT, TipoContainer, wire::Embarcador_Carga::TipoContainer, soap::kNoMark, "")                     \
    X(VALUE, TipoPropriedade, wire::Embarcador_Enumeradores::TipoPropriedadeContainer, soap::kNoMark, "")  \
    X(OBJECT, Volume, soap::XSDecimal, soap::kNoMark, "")

// TEU stands before Tara because a capital E sorts before a small a. TEU and FFE are strings,
// unlike the decimal measures around them, so any arithmetic on them needs parsing first, with a
// plan for text that is not a number.
#define WIRE_FIELDS_Embarcador_Carga_TipoContainer(X)             \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")         \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")            \
    X(VALUE, CodigoDocumento, soap::String, soap::kNoMark, "")    \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")          \
    X(VALUE, FFE, soap::String, soap::kNoMark, "")                \
    X(VALUE, InativarCadastro, soap::Boolean, soap::kNoMark, "")  \
    X(OBJECT, MetrosCubicos, soap::XSDecimal, soap::kNoMark, "")  \
    X(OBJECT, PesoLiquido, soap::XSDecimal, soap::kNoMark, "")    \
    X(OBJECT, PesoMaximo, soap::XSDecimal, soap::kNoMark, "")     \
    X(VALUE, TEU, soap::String, soap::kNoMark, "")                \
    X(OBJECT, Tara, soap::XSDecimal, soap::kNoMark, "")           \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")

// Carries totals and unit figures side by side without deriving one from the other: with
// Quantidade 3 and ValorUnitario 2.50, nothing here forces Valor to be 7.50. Whoever fills the
// contract must keep them consistent. Produto is a plain string, not a nested product contract.
// Quantidade comes before QuantidadePlanejada because a name sorts ahead of longer names that
// start with it.
#define WIRE_FIELDS_Embarcador_Carga_CargaPedidoProduto(X)                  \
    X(VALUE, NumeroLotePedidoProdutoLote, soap::String, soap::kNoMark, "")  \
    X(OBJECT, PesoTotalEmbalagem, soap::XSDecimal, soap::kNoMark, "")       \
    X(OBJECT, PesoUnitario, soap::XSDecimal, soap::kNoMark, "")             \
    X(VALUE, Produto, soap::String, soap::kNoMark, "")                      \
    X(OBJECT, Quantidade, soap::XSDecimal, soap::kNoMark, "")               \
    X(OBJECT, QuantidadePlanejada, soap::XSDecimal, soap::kNoMark, "")      \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")                    \
    X(OBJECT, ValorUnitario, soap::XSDecimal, soap::kNoMark, "")

// A short list to trace: expansion gives X(VALUE, CodigoIntegracao, ...) followed directly by
// X(VALUE, Descricao, ...). CodigoIntegracao is an integer here, whereas the code and description
// pairs further down use a string, so the lists are not interchangeable.
#define WIRE_FIELDS_Embarcador_Carga_PropostaComercial(X)         \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Arquivo is a string and not a binary type. XML text can't hold arbitrary bytes, so binary
// content has to be encoded as text before it is assigned; the list itself does not say which
// encoding applies.
#define WIRE_FIELDS_Embarcador_Carga_Anexo(X)            \
    X(VALUE, Arquivo, soap::String, soap::kNoMark, "")   \
    X(VALUE, Extensao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")

// CPF is a string, which preserves leading zeros: 01234567890 stored as a number would lose its
// first digit. DataNascimento is text as well, so its format is not checked by this list.
// TipoParentesco is the one enumeration and accepts only the values of its own type.
#define WIRE_FIELDS_Embarcador_Carga_MotoristaContato(X)                                        \
    X(VALUE, CPF, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, DataNascimento, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, Email, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, Telefone, soap::String, soap::kNoMark, "")                                         \
    X(VALUE, TipoParentesco, wire::Embarcador_Enumeradores::TipoParentesco, soap::kNoMark, "")

// The string code keeps "007" and "7" distinct, so compare it as text and don't convert it to a
// number on the way.
#define WIRE_FIELDS_Embarcador_Carga_CentroCusto(X)              \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Consists entirely of nested contracts from three wire namespaces, so the aliases for
// TipoOperacao, Empresa and Veiculo must all be declared before the expansion or it won't compile.
#define WIRE_FIELDS_Embarcador_Carga_Distribuicao(X)                                            \
    X(OBJECT, TipoOperacao, wire::Embarcador_Carga::TipoOperacao, soap::kNoMark, "")            \
    X(OBJECT, TransportadorDistribuidor, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")  \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")

// Has the same two entries as CentroCusto, FaixaTemperatura, EmpresaResponsavel and
// BlocoCarregamento. They stay separate lists because the macro name carries the wire identity,
// and a field added to one type must not appear in the others.
#define WIRE_FIELDS_Embarcador_Carga_TipoDetalhe(X)              \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Carries no numeric limits: the range is identified by its code and described in text, so minimum
// and maximum temperatures can't be read from typed fields.
#define WIRE_FIELDS_Embarcador_Carga_FaixaTemperatura(X)         \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Refers to a company by code and description only, unlike Porto and Distribuicao, which nest the
// full Empresa contract. The two forms can't be assigned to each other.
#define WIRE_FIELDS_Embarcador_Carga_EmpresaResponsavel(X)       \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// With a single entry, the macro expands to one call of X. A second field would need a backslash
// after this entry, and a Descricao would sort after CodigoIntegracao.
#define WIRE_FIELDS_Embarcador_Carga_Doca(X)                     \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")

// Not the item type of BlocosPedidosCarregamento in Carregamento, despite the similar name: that
// array comes from the Embarcador_Pedido namespace, while this type belongs to Embarcador_Carga.
#define WIRE_FIELDS_Embarcador_Carga_BlocoCarregamento(X)        \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")
