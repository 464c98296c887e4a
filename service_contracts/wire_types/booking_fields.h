/*
 * Describes the booking messages as macro lists, which produce no code until a contract supplies a
 * macro for X. Each X call passes a kind, a field name, a type, the occurrence flags and a final
 * string, so a single list can drive several expansions, depending on what X does. Nested records
 * are named through wire:: aliases, and these are looked up where the list is expanded, which lets
 * each contract bind them to its own classes. From Booking the data branches into status, portage
 * and container, while RetornoBooking stands apart and is not referenced by the other lists.
 */
#pragma once
// The shipping booking records: the booking and its status, the portage
// (freight, routing, cargo details), the container with its details, the
// maritime and air status messages, and the booking callback's return.
//
// The booking classes (all but the return) have required properties only,
// in an element order of their own (not by name): strings and objects
// required and nillable, Integer and date-time values required.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.WebService.Carga

#define WIRE_FIELDS_WebService_Carga_BookingPortage(X)                                                                              \
    X(OBJECT, Freight, wire::WebService_Carga::BookingPortageFreight, soap::kRequired | soap::kNillable, "")                        \
    X(OBJECT, RoutingInformation, wire::WebService_Carga::BookingPortageRoutingInformation, soap::kRequired | soap::kNillable, "")  \
    X(OBJECT, CargoDetails, wire::WebService_Carga::BookingPortageCargoDetails, soap::kRequired | soap::kNillable, "")

// Date-times are passed as OBJECT but carry only kRequired, unlike nested records, which are
// OBJECT and nillable as well. The kind therefore does not determine the flags, and a new field
// needs both chosen. Every line but the last must end in a backslash, so appending a field means
// adding one to the DraftDeadline line. A // comment inside the list would swallow the fields
// after it, because lines are joined before comments are removed.
#define WIRE_FIELDS_WebService_Carga_BookingPortageFreight(X)                            \
    X(OBJECT, BookingDate, soap::XSDateTime, soap::kRequired, "")                        \
    X(VALUE, BookingNumber, soap::Integer, soap::kRequired, "")                          \
    X(VALUE, Despachante, soap::String, soap::kRequired | soap::kNillable, "")           \
    X(VALUE, PortOfLoading, soap::String, soap::kRequired | soap::kNillable, "")         \
    X(OBJECT, PortOfLoadingETS, soap::XSDateTime, soap::kRequired, "")                   \
    X(OBJECT, PortOfDischargeETA, soap::XSDateTime, soap::kRequired, "")                 \
    X(OBJECT, RevisionOfDeparture, soap::XSDateTime, soap::kRequired, "")                \
    X(OBJECT, Departure, soap::XSDateTime, soap::kRequired, "")                          \
    X(OBJECT, RevisionArrival, soap::XSDateTime, soap::kRequired, "")                    \
    X(OBJECT, FinalArrival, soap::XSDateTime, soap::kRequired, "")                       \
    X(OBJECT, GateOutDestination, soap::XSDateTime, soap::kRequired, "")                 \
    X(VALUE, ShippingLineSCACCode, soap::String, soap::kRequired | soap::kNillable, "")  \
    X(VALUE, OceanBLNo, soap::String, soap::kRequired | soap::kNillable, "")             \
    X(VALUE, VoyageNo, soap::String, soap::kRequired | soap::kNillable, "")              \
    X(VALUE, VesselName, soap::String, soap::kRequired | soap::kNillable, "")            \
    X(VALUE, ShipmentMovement, soap::Integer, soap::kRequired, "")                       \
    X(OBJECT, CargoDeadline, soap::XSDateTime, soap::kRequired, "")                      \
    X(OBJECT, DraftDeadline, soap::XSDateTime, soap::kRequired, "")

// Some names recur from the freight list with other types. VoyageNo is a String there and an
// Integer here; PortOfLoading is a String there and a date-time here, with the place held in a
// separate location field. Code that copies between the two records cannot match fields by name
// alone.
#define WIRE_FIELDS_WebService_Carga_BookingPortageRoutingInformation(X)                   \
    X(VALUE, RoutingCode, soap::Integer, soap::kRequired, "")                              \
    X(VALUE, VoyageNo, soap::Integer, soap::kRequired, "")                                 \
    X(VALUE, VesselName, soap::String, soap::kRequired | soap::kNillable, "")              \
    X(VALUE, PortOfoadingLocation, soap::String, soap::kRequired | soap::kNillable, "")    \
    X(OBJECT, PortOfLoading, soap::XSDateTime, soap::kRequired, "")                        \
    X(VALUE, PortOfDischargLocation, soap::String, soap::kRequired | soap::kNillable, "")  \
    X(OBJECT, PortOfDischarge, soap::XSDateTime, soap::kRequired, "")

// Even with a single field this remains a record of its own, because BookingPortage refers to it
// as a nested, nillable object. Moving the count up into the portage would change the nesting of
// the message.
#define WIRE_FIELDS_WebService_Carga_BookingPortageCargoDetails(X)       \
    X(VALUE, TotalNumberOfPackages, soap::Integer, soap::kRequired, "")

// Adds one level of nesting: a container number is reached through Container, then
// ContainerDetails, then ContainerNumber. Either of the two objects may be nil, so a reader has to
// check both before going on to the number.
#define WIRE_FIELDS_WebService_Carga_BookingContainer(X)                                                                 \
    X(OBJECT, ContainerDetails, wire::WebService_Carga::BookingContainerDetails, soap::kRequired | soap::kNillable, "")

// The three date-times are required without being nillable, so the list offers no nil form for a
// gate or yard event that has no date yet. The three strings can be nil.
#define WIRE_FIELDS_WebService_Carga_BookingContainerDetails(X)                     \
    X(OBJECT, EmptyGate, soap::XSDateTime, soap::kRequired, "")                     \
    X(VALUE, TerminalName, soap::String, soap::kRequired | soap::kNillable, "")     \
    X(OBJECT, ContainerAtCY, soap::XSDateTime, soap::kRequired, "")                 \
    X(VALUE, ContainerNumber, soap::String, soap::kRequired | soap::kNillable, "")  \
    X(VALUE, SealNumber, soap::String, soap::kRequired | soap::kNillable, "")       \
    X(OBJECT, EmptyGateInDestination, soap::XSDateTime, soap::kRequired, "")

// The status time is a date-time, while the UTC difference travels beside it as a separate string.
// The list does not combine them, so code that needs one absolute time has to take both fields
// into account.
#define WIRE_FIELDS_WebService_Carga_BookingStatusMaritme(X)                          \
    X(VALUE, StatusCode, soap::String, soap::kRequired | soap::kNillable, "")         \
    X(OBJECT, StatusDateTime, soap::XSDateTime, soap::kRequired, "")                  \
    X(VALUE, UTCTimeDifference, soap::String, soap::kRequired | soap::kNillable, "")  \
    X(VALUE, StatusLocation, soap::String, soap::kRequired | soap::kNillable, "")     \
    X(VALUE, StatusRemarks, soap::String, soap::kRequired | soap::kNillable, "")

// Matches the first four maritime fields in name, type and order, but has no StatusRemarks. It is
// still a separate type, so a field added to one status list does not appear in the other.
#define WIRE_FIELDS_WebService_Carga_BookingStatusAir(X)                              \
    X(VALUE, StatusCode, soap::String, soap::kRequired | soap::kNillable, "")         \
    X(OBJECT, StatusDateTime, soap::XSDateTime, soap::kRequired, "")                  \
    X(VALUE, UTCTimeDifference, soap::String, soap::kRequired | soap::kNillable, "")  \
    X(VALUE, StatusLocation, soap::String, soap::kRequired | soap::kNillable, "")

// These fields use kNoMark where the booking records use kRequired, so the list does not declare
// any of them as required. A reader should allow for a reply in which some are left out.
#define WIRE_FIELDS_WebService_Carga_RetornoBooking(X)              \
    X(VALUE, CodigoMensagem, soap::Integer, soap::kNoMark, "")      \
    X(VALUE, Mensagem, soap::String, soap::kNoMark, "")             \
    X(VALUE, ProtocoloReferencia, soap::String, soap::kNoMark, "")  \
    X(VALUE, Status, soap::Boolean, soap::kNoMark, "")

// BookingStatus is named here although its list comes later, which works because a macro body is
// not resolved until it is expanded. What matters is that the contract has declared the wire::
// aliases for the status, portage and container by that point.
#define WIRE_FIELDS_WebService_Carga_Booking(X)                                                            \
    X(VALUE, ProtocolReferenceIntegration, soap::String, soap::kRequired | soap::kNillable, "")            \
    X(VALUE, ClientReference, soap::String, soap::kRequired | soap::kNillable, "")                         \
    X(VALUE, Reference, soap::String, soap::kRequired | soap::kNillable, "")                               \
    X(VALUE, ModeOfTransport, soap::Integer, soap::kRequired, "")                                          \
    X(VALUE, TypeOfTransport, soap::Integer, soap::kRequired, "")                                          \
    X(OBJECT, Status, wire::WebService_Carga::BookingStatus, soap::kRequired | soap::kNillable, "")        \
    X(OBJECT, Portage, wire::WebService_Carga::BookingPortage, soap::kRequired | soap::kNillable, "")      \
    X(OBJECT, Container, wire::WebService_Carga::BookingContainer, soap::kRequired | soap::kNillable, "")

// The maritime and air parts are both required and nillable, so a booking that uses one still has
// to carry the other as a nil element. Nothing in the list ties the choice to ModeOfTransport,
// which sits one level up in Booking.
#define WIRE_FIELDS_WebService_Carga_BookingStatus(X)                                                              \
    X(VALUE, ShipmentStatus, soap::Integer, soap::kRequired, "")                                                   \
    X(OBJECT, StatusMaritme, wire::WebService_Carga::BookingStatusMaritme, soap::kRequired | soap::kNillable, "")  \
    X(OBJECT, StatusAir, wire::WebService_Carga::BookingStatusAir, soap::kRequired | soap::kNillable, "")
