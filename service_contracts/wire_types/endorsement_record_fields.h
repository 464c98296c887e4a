/*
 * Supplies three X-macro field lists that describe one nested record: DadosAverbacao holds an
 * ApoliceSeguro, which in turn holds a Seguradora. Nothing is declared here; the wire:: names are
 * resolved where a contract expands a list, so the aliases must exist by then. Each row gives
 * kind, field name, type, flags and a last string; decimals, date-times and nested records are
 * OBJECT, while strings, integers and enumerations are VALUE. Rows stand in byte order of their
 * names, so CTe precedes ChaveCTe ('T' sorts before 'h') and tentativasIntegracao comes last. Keep
 * that order when adding a field.
 */
#pragma once
// The insurance endorsement of a transport document (Embarcador.CTe): its
// data, policy and insurer.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.CTe

#define WIRE_FIELDS_Embarcador_CTe_DadosAverbacao(X)                                                             \
    X(OBJECT, Adicional, soap::XSDecimal, soap::kNoMark, "")                                                     \
    X(OBJECT, ApoliceSeguroAverbacao, wire::Embarcador_CTe::ApoliceSeguro, soap::kNoMark, "")                    \
    X(VALUE, Averbacao, soap::String, soap::kNoMark, "")                                                         \
    X(OBJECT, CTe, wire::Embarcador_CTe::CTe, soap::kNoMark, "")                                                 \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, ChaveNFe, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                                                 \
    X(VALUE, CodigoRetorno, soap::String, soap::kNoMark, "")                                                     \
    X(OBJECT, DataRetorno, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                              \
    X(OBJECT, Desconto, soap::XSDecimal, soap::kNoMark, "")                                                      \
    X(VALUE, Forma, wire::Enumeradores::FormaAverbacaoCTE, soap::kNoMark, "")                                    \
    X(OBJECT, IOF, soap::XSDecimal, soap::kNoMark, "")                                                           \
    X(VALUE, MensagemRetorno, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, NumeroOS, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, NummeroBooking, soap::String, soap::kNoMark, "")                                                    \
    X(OBJECT, Percentual, soap::XSDecimal, soap::kOptional | soap::kNillable, "")                                \
    X(VALUE, Protocolo, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, SeguradoraAverbacao, wire::Enumeradores::IntegradoraAverbacao, soap::kNoMark, "")                   \
    X(VALUE, SituacaoFechamento, wire::Embarcador_Enumeradores::SituacaoAverbacaoFechamento, soap::kNoMark, "")  \
    X(VALUE, Status, wire::Enumeradores::StatusAverbacaoCTe, soap::kNoMark, "")                                  \
    X(VALUE, Tipo, wire::Enumeradores::TipoAverbacaoCTe, soap::kNoMark, "")                                      \
    X(VALUE, tentativasIntegracao, soap::Integer, soap::kNoMark, "")

// SeguradoraAverbacao also appears in DadosAverbacao, but with another type: there it is
// Enumeradores::IntegradoraAverbacao, here Embarcador_Enumeradores::SeguradoraAverbacao. Their
// value lists differ at ordinal 2, so never copy the number from one record to the other.
// DataUltimoAlerta is the one row marked optional and nillable; the two validity dates,
// InicioVigencia and FimVigencia, carry no mark although they share its type. A row added after
// ValorLimiteApolice needs a backslash on the line before it.
#define WIRE_FIELDS_Embarcador_CTe_ApoliceSeguro(X)                                                       \
    X(OBJECT, DataUltimoAlerta, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                  \
    X(OBJECT, Empresa, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                              \
    X(OBJECT, FimVigencia, soap::XSDateTime, soap::kNoMark, "")                                           \
    X(OBJECT, GrupoPessoa, wire::Embarcador_Pessoas::GrupoPessoa, soap::kNoMark, "")                      \
    X(OBJECT, InicioVigencia, soap::XSDateTime, soap::kNoMark, "")                                        \
    X(VALUE, NumeroApolice, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, NumeroAverbacao, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                 \
    X(OBJECT, Pessoa, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                \
    X(VALUE, Responsavel, wire::Embarcador_Enumeradores::ResponsavelSeguro, soap::kNoMark, "")            \
    X(OBJECT, Seguradora, wire::Embarcador_CTe::Seguradora, soap::kNoMark, "")                            \
    X(VALUE, SeguradoraAverbacao, wire::Embarcador_Enumeradores::SeguradoraAverbacao, soap::kNoMark, "")  \
    X(OBJECT, ValorLimiteApolice, soap::XSDecimal, soap::kNoMark, "")

// The innermost record of the chain. ClienteSeguradora uses the same Pessoa type as the Pessoa
// field of ApoliceSeguro, so one alias serves both lists. Observacao exists on the policy and here
// as separate fields; setting one leaves the other untouched.
#define WIRE_FIELDS_Embarcador_CTe_Seguradora(X)                                       \
    X(OBJECT, ClienteSeguradora, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")  \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")
