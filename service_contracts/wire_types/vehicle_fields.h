/*
 * Lists the fields of each wire type once, as rows passed to a caller's X, so a contract can
 * generate whatever it needs per field from a single source. A row gives kind, name, type, marks
 * and an item name; the item name is filled in on OBJECTS rows and empty on the others. Types are
 * looked up at expansion, which is why this header includes nothing. The vehicle list is the root:
 * it reaches segment, tracker, equipment, model, owner and result centre through its rows, and the
 * model reaches the make. Rows stand in ordinal name order, capitals before small letters, as in
 * RNTC before Reboques.
 */
#pragma once
// The vehicle with its segment and tracker, equipment, model, make and
// owner; result centre, chart of accounts and justification.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.Frota

#define WIRE_FIELDS_Embarcador_Frota_Veiculo(X)                                                                                      \
    X(OBJECTS, Anexos, wire::Embarcador_Carga::ArrayOfAnexo, soap::kNoMark, "Anexo")                                                 \
    X(VALUE, AnoFabricacao, soap::Integer, soap::kNoMark, "")                                                                        \
    X(VALUE, AnoModelo, soap::Integer, soap::kNoMark, "")                                                                            \
    X(VALUE, Ativo, soap::Boolean, soap::kNoMark, "")                                                                                \
    X(VALUE, CapacidadeKG, soap::Integer, soap::kNoMark, "")                                                                         \
    X(VALUE, CapacidadeM3, soap::Integer, soap::kNoMark, "")                                                                         \
    X(OBJECT, CapacidadeMaximaTanque, soap::XSDecimal, soap::kNoMark, "")                                                            \
    X(OBJECT, CentroResultado, wire::Embarcador_Financeiro::CentroResultado, soap::kNoMark, "")                                      \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                                                               \
    X(VALUE, Cor, soap::String, soap::kNoMark, "")                                                                                   \
    X(VALUE, DataAquisicao, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, DataRetiradaCtrn, soap::String, soap::kNoMark, "")                                                                      \
    X(VALUE, DataSuspensaoFim, soap::String, soap::kNoMark, "")                                                                      \
    X(VALUE, DataSuspensaoInicio, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, DataValidadeGR, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, DescricaoMarcaVeiculo, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, DescricaoModeloVeiculo, soap::String, soap::kNoMark, "")                                                                \
    X(OBJECTS, Equipamentos, wire::Embarcador_Frota::ArrayOfEquipamento, soap::kNoMark, "Equipamento")                               \
    X(OBJECT, GrupoPessoaSegmento, wire::Embarcador_Pessoas::GrupoPessoa, soap::kNoMark, "")                                         \
    X(VALUE, KilometragemAtual, soap::Integer, soap::kNoMark, "")                                                                    \
    X(VALUE, MaxGross, soap::Integer, soap::kNoMark, "")                                                                             \
    X(OBJECT, Modelo, wire::Embarcador_Frota::Modelo, soap::kNoMark, "")                                                             \
    X(OBJECT, ModeloVeicular, wire::Embarcador_Carga::ModeloVeicular, soap::kNoMark, "")                                             \
    X(VALUE, MotivoBloqueio, soap::String, soap::kNoMark, "")                                                                        \
    X(OBJECTS, Motoristas, wire::Embarcador_Carga::ArrayOfMotorista, soap::kNoMark, "Motorista")                                     \
    X(VALUE, NumeroCartaoValePedagio, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, NumeroChassi, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, NumeroContainer, soap::String, soap::kNoMark, "")                                                                       \
    X(VALUE, NumeroEquipamentoRastreador, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, NumeroFrota, soap::String, soap::kNoMark, "")                                                                           \
    X(VALUE, NumeroMotor, soap::String, soap::kNoMark, "")                                                                           \
    X(VALUE, OrdemReboque, soap::Integer, soap::kNoMark, "")                                                                         \
    X(VALUE, Placa, soap::String, soap::kNoMark, "")                                                                                 \
    X(VALUE, PossuiRastreador, soap::Boolean, soap::kNoMark, "")                                                                     \
    X(VALUE, PossuiTagValePedagio, soap::Boolean, soap::kOptional | soap::kNillable, "")                                             \
    X(OBJECT, Proprietario, wire::Embarcador_Frota::Proprietario, soap::kNoMark, "")                                                 \
    X(VALUE, RNTC, soap::String, soap::kNoMark, "")                                                                                  \
    X(OBJECTS, Reboques, wire::Embarcador_Frota::ArrayOfVeiculo, soap::kNoMark, "Veiculo")                                           \
    X(VALUE, Renavam, soap::String, soap::kNoMark, "")                                                                               \
    X(OBJECT, SegmentoVeiculo, wire::Embarcador_Frota::SegmentoVeiculo, soap::kNoMark, "")                                           \
    X(VALUE, Tara, soap::Integer, soap::kNoMark, "")                                                                                 \
    X(VALUE, TaraContainer, soap::Integer, soap::kNoMark, "")                                                                        \
    X(OBJECT, TecnologiaRastreador, wire::Embarcador_Frota::TecnologiaRastreador, soap::kNoMark, "")                                 \
    X(VALUE, TipoCarroceria, wire::Embarcador_Enumeradores::TipoCarroceria, soap::kNoMark, "")                                       \
    X(OBJECT, TipoComunicacaoRastreador, wire::Embarcador_Frota::TipoComunicacaoRastreador, soap::kNoMark, "")                       \
    X(VALUE, TipoPropriedadeVeiculo, wire::Embarcador_Enumeradores::TipoPropriedadeVeiculo, soap::kNoMark, "")                       \
    X(VALUE, TipoRodado, wire::Embarcador_Enumeradores::TipoRodado, soap::kNoMark, "")                                               \
    X(VALUE, TipoTagValePedagio, wire::Embarcador_Enumeradores::ModoCompraValePedagioTarget, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, TipoVeiculo, wire::Embarcador_Enumeradores::TipoVeiculo, soap::kNoMark, "")                                             \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                                                   \
    X(VALUE, UF, soap::String, soap::kNoMark, "")                                                                                    \
    X(OBJECT, ValorContainerAverbacao, soap::XSDecimal, soap::kNoMark, "")                                                           \
    X(VALUE, XCampo, soap::String, soap::kNoMark, "")                                                                                \
    X(VALUE, XTexto, soap::String, soap::kNoMark, "")

// Reached from the vehicle's SegmentoVeiculo row. Both rows use soap:: types, so expanding this
// list needs no wire:: alias for its fields. CentroResultado below has the same two rows but keeps
// its own macro, because a list belongs to one wire type: a row added here changes the segment and
// leaves the result centre as it is.
#define WIRE_FIELDS_Embarcador_Frota_SegmentoVeiculo(X)   \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")    \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Two codes stand side by side here: CodigoIntegracao is text, CodigoInterno a number. They are
// not interchangeable: as text "007" and "7" are different codes, while as an integer both are 7.
// Code that matches a technology has to pick the field whose type fits the code it holds.
#define WIRE_FIELDS_Embarcador_Frota_TecnologiaRastreador(X)     \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, CodigoInterno, soap::Integer, soap::kNoMark, "")    \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Close to the technology list but without the numeric CodigoInterno, so a generic helper that
// reads that field cannot serve both. The vehicle refers to the two through separate OBJECT rows,
// next to its PossuiRastreador flag. Nothing in the rows ties the flag to the objects, so a reader
// should be ready for one without the other.
#define WIRE_FIELDS_Embarcador_Frota_TipoComunicacaoRastreador(X)  \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")    \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Items of the vehicle's Equipamentos array, whose row gives "Equipamento" as the item name.
// Marca, Modelo and Segmento are plain text here, whereas the vehicle has Modelo and
// SegmentoVeiculo as nested objects. The kind follows the type: Integer, Boolean and String go in
// as VALUE, while XSDecimal goes in as OBJECT, so a new decimal field must be an OBJECT row as
// Hodometro is. DataAquisicao is text, so the list itself enforces no date format.
#define WIRE_FIELDS_Embarcador_Frota_Equipamento(X)                                              \
    X(VALUE, AnoFabricacao, soap::Integer, soap::kNoMark, "")                                    \
    X(VALUE, AnoModelo, soap::Integer, soap::kNoMark, "")                                        \
    X(VALUE, Ativo, soap::Boolean, soap::kNoMark, "")                                            \
    X(OBJECT, CapacidadeTanque, soap::XSDecimal, soap::kNoMark, "")                              \
    X(OBJECT, CentroResultado, wire::Embarcador_Financeiro::CentroResultado, soap::kNoMark, "")  \
    X(VALUE, Chassi, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                           \
    X(VALUE, Cor, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, DataAquisicao, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                         \
    X(OBJECT, Hodometro, soap::XSDecimal, soap::kNoMark, "")                                     \
    X(OBJECT, Horimetro, soap::XSDecimal, soap::kNoMark, "")                                     \
    X(VALUE, Marca, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, Modelo, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, Renavan, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, Segmento, soap::String, soap::kNoMark, "")

// The middle of the chain from vehicle to model to make, so expanding it needs the wire:: alias of
// Marca. The vehicle also has a ModeloVeicular row, which is another type from another namespace.
// A comment written with two slashes inside these rows would swallow the rest of the list, because
// the backslashes join the lines before comments are removed; notes therefore belong above the
// macro.
#define WIRE_FIELDS_Embarcador_Frota_Modelo(X)                          \
    X(VALUE, Ativo, soap::Boolean, soap::kNoMark, "")                   \
    X(VALUE, CodigoFIPE, soap::String, soap::kNoMark, "")               \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")         \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                \
    X(OBJECT, Marca, wire::Embarcador_Frota::Marca, soap::kNoMark, "")  \
    X(VALUE, NumeroEixos, soap::Integer, soap::kNoMark, "")             \
    X(VALUE, PossuiArla32, soap::Boolean, soap::kNoMark, "")

// TipoVeiculo shows that an enumeration counts as VALUE, unlike a nested class. It is the same
// enumeration as the vehicle's own TipoVeiculo row, so one message can carry the type twice, on
// the vehicle and on the make of its model. The lists do not force the two to agree.
#define WIRE_FIELDS_Embarcador_Frota_Marca(X)                                             \
    X(VALUE, Ativo, soap::Boolean, soap::kNoMark, "")                                     \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                           \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, TipoVeiculo, wire::Embarcador_Enumeradores::TipoVeiculo, soap::kNoMark, "")

// Takes types from three namespaces: TipoTACVeiculo comes from wire::Enumeradores, not from the
// wire::Embarcador_Enumeradores used by the vehicle and the make, so a contract that expands this
// list must declare that alias as well. The two toll voucher parties are both Pessoa and are told
// apart by field name alone, while TransportadorTerceiro is an Empresa, the type the vehicle uses
// for its Transportador.
#define WIRE_FIELDS_Embarcador_Frota_Proprietario(X)                                          \
    X(VALUE, CIOT, soap::String, soap::kNoMark, "")                                           \
    X(OBJECT, FornecedorValePedagio, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")     \
    X(VALUE, NumeroCompraValePedagio, soap::String, soap::kNoMark, "")                        \
    X(OBJECT, ResponsavelValePedagio, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")    \
    X(VALUE, TipoTACVeiculo, wire::Enumeradores::TipoProprietarioVeiculo, soap::kNoMark, "")  \
    X(OBJECT, TransportadorTerceiro, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")    \
    X(OBJECT, ValorValePedagio, soap::XSDecimal, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Financeiro

#define WIRE_FIELDS_Embarcador_Financeiro_CentroResultado(X)  \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")        \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// No other list in this header refers to this type; a contract that needs it expands it directly.
// Its fields use soap:: types alone. Codigo comes before CodigoIntegracao because a name that is
// the beginning of another sorts first, which is the place to keep when a further Codigo field is
// added.
#define WIRE_FIELDS_Embarcador_Financeiro_PlanoDeConta(X)        \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")           \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")         \
    X(VALUE, Plano, soap::String, soap::kNoMark, "")

// Stands alone like the chart of accounts. The last row carries no backslash, and that ends the
// macro: a row appended after it needs a backslash added to the present last row, or the new text
// falls outside the definition and is compiled as ordinary code. The same holds for the lists
// above.
#define WIRE_FIELDS_Embarcador_Financeiro_Justificativa(X)       \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")           \
    X(VALUE, CodigoIntegradao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")
