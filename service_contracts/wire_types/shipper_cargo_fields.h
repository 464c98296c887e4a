/*
 * Writes out the rows of value objects that other lists name only as types, passing X a kind, an
 * element name, a wire type, marks and an item name for each. Several nest: ModeloVeicular leads
 * to capacity divisions and on to units of measure, FreteNegociado to its approvers,
 * CarregamentoPreCarga to drivers, and Funcionario to an access profile. Rows stand in ordinal
 * order of their names, capitals before lower case, which is also the default member order of .NET
 * data contracts; insert a new row at its sorted place, not at the end.
 */
#pragma once
// The shipper cargo value objects: operation type, vehicle models and their
// capacity divisions, drivers, staff and access profiles, insurance
// endorsement, negotiated freight, load grouping, pre-load loading, NOTFIS EDI.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.Carga

#define WIRE_FIELDS_Embarcador_Carga_Averbacao(X)               \
    X(VALUE, CNPJResponsavel, soap::String, soap::kNoMark, "")  \
    X(VALUE, CNPJSeguradora, soap::String, soap::kNoMark, "")   \
    X(VALUE, NomeSeguradora, soap::String, soap::kNoMark, "")   \
    X(VALUE, NumeroApolice, soap::String, soap::kNoMark, "")    \
    X(VALUE, NumeroAverbacao, soap::String, soap::kNoMark, "")

// The two CNPJ lists are VALUES over ArrayOfstring, so each entry is a bare string element. CNPJ
// numbers stay text because a leading zero would be lost in an Integer. The four multimodal fields
// are enumerations and thus VALUE, each with its own type, although three of the names differ only
// in the middle word.
#define WIRE_FIELDS_Embarcador_Carga_TipoOperacao(X)                                                              \
    X(VALUE, Atualizar, soap::Boolean, soap::kNoMark, "")                                                         \
    X(VALUE, BloquearEmissaoDeEntidadeSemCadastro, soap::Boolean, soap::kNoMark, "")                              \
    X(VALUE, BloquearEmissaoDosDestinatario, soap::Boolean, soap::kNoMark, "")                                    \
    X(VALUES, CNPJsDaOperacao, wire::Arrays::ArrayOfstring, soap::kNoMark, "string")                              \
    X(VALUES, CNPJsDestinatariosNaoAutorizados, wire::Arrays::ArrayOfstring, soap::kNoMark, "string")             \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, ModalPropostaMultimodal, wire::Embarcador_Enumeradores::ModalPropostaMultimodal, soap::kNoMark, "")  \
    X(VALUE, TipoCobrancaMultimodal, wire::Embarcador_Enumeradores::TipoCobrancaMultimodal, soap::kNoMark, "")    \
    X(VALUE, TipoPropostaMultimodal, wire::Embarcador_Enumeradores::TipoPropostaMultimodal, soap::kNoMark, "")    \
    X(VALUE, TipoServicoMultimodal, wire::Embarcador_Enumeradores::TipoServicoMultimodal, soap::kNoMark, "")

// UnidadeMedida, the enumeration, and UnidadeDeMedida, this class, differ by two letters. Capacity
// divisions refer to the class, and only this list refers to the enumeration.
#define WIRE_FIELDS_Embarcador_Carga_UnidadeDeMedida(X)                            \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                             \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                           \
    X(VALUE, UnidadeMedida, wire::Enumeradores::UnidadeMedida, soap::kNoMark, "")

// Three codes live side by side: CodigoAgrupamentoCarga and CodigoIntegracao are strings,
// CodigoInterno is an Integer. DivisaoCapacidade shows that the element name and the item name are
// independent: the field is DivisaoCapacidade, while each entry inside it is named
// DivisaoCapacidadeModeloVeicular. The enumeration type is likewise TipoModeloVeicularCarga,
// longer than its field's name.
#define WIRE_FIELDS_Embarcador_Carga_ModeloVeicular(X)                                                                                               \
    X(VALUE, CodigoAgrupamentoCarga, soap::String, soap::kNoMark, "")                                                                                \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                                                                      \
    X(VALUE, CodigoInterno, soap::Integer, soap::kNoMark, "")                                                                                        \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                                                                             \
    X(OBJECTS, DivisaoCapacidade, wire::Embarcador_Carga::ArrayOfDivisaoCapacidadeModeloVeicular, soap::kNoMark, "DivisaoCapacidadeModeloVeicular")  \
    X(OBJECT, QuantidadeExtraExcedenteTolerado, soap::XSDecimal, soap::kNoMark, "")                                                                  \
    X(VALUE, TipoModeloVeicular, wire::Embarcador_Enumeradores::TipoModeloVeicularCarga, soap::kNoMark, "")

// Ativo, Escolaridade, EstadoCivil and OrgaoEmissorRG alone carry both the optional and the
// nillable mark, so a missing value stays distinct from false or from a first enumeration member.
// The marks are joined with |, which contains no comma, so X still receives five arguments.
// DadosBancarios and ListaDadosBancarios are separate fields, one object and one array of the same
// class. tipoMotorista keeps its lower-case initial since XML names are case-sensitive, and for
// that reason sorts last. The date fields are plain strings, so this list enforces no date format.
#define WIRE_FIELDS_Embarcador_Carga_Motorista(X)                                                                      \
    X(VALUE, Ativo, soap::Boolean, soap::kOptional | soap::kNillable, "")                                              \
    X(VALUE, CPF, soap::String, soap::kNoMark, "")                                                                     \
    X(VALUE, CategoriaCNH, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                                                 \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                                        \
    X(OBJECT, DadosBancarios, wire::Embarcador_Pessoas::DadosBancarios, soap::kNoMark, "")                             \
    X(VALUE, DataAdmissao, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, DataEmissaoRG, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, DataHabilitacao, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, DataNascimento, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, DataSuspensaoFim, soap::String, soap::kNoMark, "")                                                        \
    X(VALUE, DataSuspensaoInicio, soap::String, soap::kNoMark, "")                                                     \
    X(VALUE, DataValidadeGR, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, DataVencimentoHabilitacao, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, Email, soap::String, soap::kNoMark, "")                                                                   \
    X(OBJECT, Endereco, wire::Embarcador_Localidade::Endereco, soap::kNoMark, "")                                      \
    X(VALUE, Escolaridade, wire::Embarcador_Enumeradores::Escolaridade, soap::kOptional | soap::kNillable, "")         \
    X(VALUE, EstadoCivil, wire::Embarcador_Enumeradores::EstadoCivil, soap::kOptional | soap::kNillable, "")           \
    X(VALUE, EstadoRG, soap::String, soap::kNoMark, "")                                                                \
    X(OBJECTS, ListaContatos, wire::Embarcador_Carga::ArrayOfMotoristaContato, soap::kNoMark, "MotoristaContato")      \
    X(OBJECTS, ListaDadosBancarios, wire::Embarcador_Pessoas::ArrayOfDadosBancarios, soap::kNoMark, "DadosBancarios")  \
    X(VALUE, MotivoBloqueio, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, NumeroCartao, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, NumeroHabilitacao, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, NumeroPISPASEP, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, OrgaoEmissorRG, wire::Enumerador::OrgaoEmissorRG, soap::kOptional | soap::kNillable, "")                  \
    X(VALUE, RG, soap::String, soap::kNoMark, "")                                                                      \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                                     \
    X(VALUE, tipoMotorista, wire::Embarcador_Enumeradores::TipoMotorista, soap::kNoMark, "")

// One compartment of a vehicle model. Coluna and Piso are optional and nillable, so a division
// without a position can be told from one at column or floor 0; Codigo is also an Integer but has
// no such mark. Capacidade is a decimal and gets its meaning from the UnidadeDeMedida object
// beside it, so the two belong together when values are compared.
#define WIRE_FIELDS_Embarcador_Carga_DivisaoCapacidadeModeloVeicular(X)                     \
    X(OBJECT, Capacidade, soap::XSDecimal, soap::kNoMark, "")                               \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                      \
    X(VALUE, Coluna, soap::Integer, soap::kOptional | soap::kNillable, "")                  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Piso, soap::Integer, soap::kOptional | soap::kNillable, "")                    \
    X(OBJECT, UnidadeDeMedida, wire::Embarcador_Carga::UnidadeDeMedida, soap::kNoMark, "")

// The names differ by one letter and the ending: ProtocoloCargaAgrupadora is the single grouping
// load, ProtocoloCargasAgrupadas the array of loads grouped under it. In ordinal order the capital
// A precedes the lower-case s, which is why the single field comes first.
#define WIRE_FIELDS_Embarcador_Carga_AgrupamentoCarga(X)                                 \
    X(VALUE, ProtocoloCargaAgrupadora, soap::Integer, soap::kNoMark, "")                 \
    X(VALUES, ProtocoloCargasAgrupadas, wire::Arrays::ArrayOfint, soap::kNoMark, "int")

// The EDI content is one string field, so its inner layout is not described by this list.
// ProtocoloCarga is the Integer that links the text to its load.
#define WIRE_FIELDS_Embarcador_Carga_EDINotfis(X)               \
    X(VALUE, DataCriacaoEDI, soap::String, soap::kNoMark, "")   \
    X(VALUE, EDI, soap::String, soap::kNoMark, "")              \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")

// Used only as the item of Aprovadores in the next list. It has no code or protocol, so an
// approver is identified by CPF and name alone.
#define WIRE_FIELDS_Embarcador_Carga_FreteNegociadoAprovador(X)  \
    X(VALUE, CPF, soap::String, soap::kNoMark, "")               \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")

// The operator is held flat in two strings, while the approvers form an array of objects, because
// there may be several of them. The item name is the class name FreteNegociadoAprovador, not the
// field name Aprovadores.
#define WIRE_FIELDS_Embarcador_Carga_FreteNegociado(X)                                                                         \
    X(OBJECTS, Aprovadores, wire::Embarcador_Carga::ArrayOfFreteNegociadoAprovador, soap::kNoMark, "FreteNegociadoAprovador")  \
    X(VALUE, CPFOperador, soap::String, soap::kNoMark, "")                                                                     \
    X(VALUE, NomeOperador, soap::String, soap::kNoMark, "")

// Takes several drivers but one carrier and one vehicle. Each driver brings the full Motorista
// list, which has a Transportador of its own, so the carrier can occur at both levels and the list
// itself does not require them to agree. NumeroPreCarga is a string, unlike the Integer protocols
// used elsewhere.
#define WIRE_FIELDS_Embarcador_Carga_CarregamentoPreCarga(X)                                      \
    X(OBJECTS, Motoristas, wire::Embarcador_Carga::ArrayOfMotorista, soap::kNoMark, "Motorista")  \
    X(VALUE, NumeroPreCarga, soap::String, soap::kNoMark, "")                                     \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")

// PerfilAcesso is nested as a whole object, with the rows given below, rather than referred to by
// a code. TipoComercial has no optional or nillable mark, in contrast to the personal enumerations
// of Motorista, so these rows give it no separate way to say that it is unset.
#define WIRE_FIELDS_Embarcador_Carga_Funcionario(X)                                           \
    X(VALUE, CNPJ, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, CPF, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                               \
    X(VALUE, Email, soap::String, soap::kNoMark, "")                                          \
    X(VALUE, Login, soap::String, soap::kNoMark, "")                                          \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")                                           \
    X(OBJECT, PerfilAcesso, wire::Embarcador_Usuarios::PerfilAcesso, soap::kNoMark, "")       \
    X(VALUE, RG, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, Telefone, soap::String, soap::kNoMark, "")                                       \
    X(VALUE, TipoComercial, wire::Embarcador_Enumeradores::TipoComercial, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Usuarios

#define WIRE_FIELDS_Embarcador_Usuarios_PerfilAcesso(X)             \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")     \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")            \
    X(VALUE, HorarioFinalAcesso, soap::String, soap::kNoMark, "")   \
    X(VALUE, HorarioInicioAcesso, soap::String, soap::kNoMark, "")  \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")           \
    X(VALUE, Situacao, soap::String, soap::kNoMark, "")
