/*
 * Supplies the field lists from which a contract builds its manifest types, in the form of macros
 * that call X once per field. Three shapes are built around the manifest: MDFe itself,
 * MDFeAquaviario, which embeds a whole MDFe next to its ports and terminals, and MDFeManual, which
 * embeds none and gathers loads, drivers, a vehicle, CIOT entries and toll vouchers instead.
 * ProtocoloMDFeManual carries one number and stands apart from them. Transport documents are not
 * nested here: MDFe refers to them through arrays of keys and protocol numbers. Companies,
 * localities, ports and vehicles come from lists that the contract has to bring in itself.
 */
#pragma once
// The cargo manifest: the manifest with its manual and waterway requests and
// the issuing protocol (WebService.MDFe); the CIOT and toll-voucher entries
// (Dominio.ObjetosDeValor.MDFe), which the load-invoice service also holds.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.MDFe

#define WIRE_FIELDS_MDFe_ValePedagio(X)                                                                     \
    X(VALUE, CNPJFornecedor, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, CNPJResponsavel, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, CodigoAgendamentoPorto, soap::String, soap::kNoMark, "")                                       \
    X(VALUE, NumeroComprovante, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, QuantidadeEixos, soap::Integer, soap::kNoMark, "")                                             \
    X(VALUE, TipoCompra, wire::Enumeradores::TipoCompraValePedagio, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, ValorValePedagio, soap::XSDecimal, soap::kNoMark, "")

// Item type of ListaCIOT in MDFeManual. Both fields are String, so leading zeros survive: "0012"
// stays four characters, where an Integer field would reduce it to 12. Neither row carries a mark.
// In ValePedagio, by contrast, TipoCompra combines kOptional and kNillable with a bitwise or, and
// it is the one row among the manifest lists that does so; code that fills a voucher has to treat
// that field apart from its neighbours. Since more than one service expands this list, a row added
// here changes the wire form of all of them.
#define WIRE_FIELDS_MDFe_CIOT(X)                                   \
    X(VALUE, CNPJCPFResponsavel, soap::String, soap::kNoMark, "")  \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.MDFe

#define WIRE_FIELDS_WebService_MDFe_MDFe(X)                                                  \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                         \
    X(VALUES, ChavesDeCTe, wire::Arrays::ArrayOfstring, soap::kNoMark, "string")             \
    X(OBJECT, DataAutorizacao, soap::XSDateTime, soap::kNoMark, "")                          \
    X(VALUE, DataEmissao, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                       \
    X(VALUE, PDF, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                    \
    X(VALUE, ProtocoloAutorizacao, soap::String, soap::kNoMark, "")                          \
    X(VALUES, ProtocolosDeCTe, wire::Arrays::ArrayOfint, soap::kNoMark, "int")               \
    X(VALUE, Serie, soap::Integer, soap::kNoMark, "")                                        \
    X(VALUE, StatusMDFe, wire::Enumeradores::StatusMDFe, soap::kNoMark, "")                  \
    X(OBJECT, TransportadoraEmitente, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")  \
    X(VALUE, UFDestino, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, UFOrigem, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, XML, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, XMLAutorizacao, soap::String, soap::kNoMark, "")


// Holds a complete MDFe plus the data of the voyage around it. Mind the carrier:
// TransportadoraEmitente is an ObjetosDeValor::Empresa here, while the field of the same name
// inside the nested MDFe is an Embarcador_Pessoas::Empresa. The first keeps its address in loose
// strings, the second in an Endereco object, so one cannot be assigned to the other, and a
// contract that expands this list needs aliases for both. Origin and destination terminals share
// one array type, as the two ports share Porto, so the compiler does not notice if the two ends
// are swapped.
#define WIRE_FIELDS_WebService_MDFe_MDFeAquaviario(X)                                                           \
    X(OBJECT, Destino, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")                                     \
    X(OBJECT, MDFe, wire::WebService_MDFe::MDFe, soap::kNoMark, "")                                             \
    X(OBJECT, Origem, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")                                      \
    X(OBJECT, PortoDesembarque, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                               \
    X(OBJECT, PortoEmbarque, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                                  \
    X(OBJECTS, TerminaisDestino, wire::Embarcador_Carga::ArrayOfTerminalPorto, soap::kNoMark, "TerminalPorto")  \
    X(OBJECTS, TerminaisOrigem, wire::Embarcador_Carga::ArrayOfTerminalPorto, soap::kNoMark, "TerminalPorto")   \
    X(VALUE, TipoModalMDFe, wire::Embarcador_Enumeradores::TipoModalMDFe, soap::kNoMark, "")                    \
    X(OBJECT, TransportadoraEmitente, wire::ObjetosDeValor::Empresa, soap::kNoMark, "")                         \
    X(VALUE, UsarDadosCTe, soap::Boolean, soap::kNoMark, "")                                                    \
    X(VALUE, UsarSeguroCTe, soap::Boolean, soap::kNoMark, "")                                                   \
    X(OBJECT, Viagem, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")


// Combines two kinds of array. Lists of objects are OBJECTS rows, while ProtocolosDasCargas is a
// VALUES row because its items are bare integers. The item name repeats what follows ArrayOf,
// including case: ArrayOfint goes with "int", ArrayOfMotorista with "Motorista". Loads are thus
// given by number only, in the same Integer type as ProtocoloCarga in CargaDocumentos, and not as
// embedded load objects. The Motorista used here is the one of Embarcador_Carga, not the
// ObjetosDeValor type of the same name. None of the rows is marked optional.
#define WIRE_FIELDS_WebService_MDFe_MDFeManual(X)                                                 \
    X(OBJECTS, ListaCIOT, wire::MDFe::ArrayOfCIOT, soap::kNoMark, "CIOT")                         \
    X(OBJECTS, ListaValePedagio, wire::MDFe::ArrayOfValePedagio, soap::kNoMark, "ValePedagio")    \
    X(OBJECTS, Motoristas, wire::Embarcador_Carga::ArrayOfMotorista, soap::kNoMark, "Motorista")  \
    X(VALUES, ProtocolosDasCargas, wire::Arrays::ArrayOfint, soap::kNoMark, "int")                \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")


// A type with a single Integer field, whose name begins with a small letter, unlike the other
// field names in these lists. Keep the case, since XML element names are case sensitive. In
// ordinal order p (112) sorts after every capital, so a new field that starts with a capital
// belongs above this row. The last row of a list has no trailing backslash: adding a row below it
// means giving this one a backslash first, and leaving a backslash on the final row would pull the
// next source line into the macro.
#define WIRE_FIELDS_WebService_MDFe_ProtocoloMDFeManual(X)           \
    X(VALUE, protocoloMDFeManual, soap::Integer, soap::kNoMark, "")
