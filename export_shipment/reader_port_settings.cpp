/*
 * Carries a stored row of reader settings over to a serial port, one setting at a time. Small
 * converters first turn each nullable value into a number, a text or a port enumeration, with Null
 * becoming 0 or an empty text, and ApplyReaderPortSettings then calls the port's setters in a
 * fixed order, name first.
 */
#include "export_shipment/reader_port_settings.h"

namespace quelm::export_shipment {

namespace {

// Null counts as 0 and so gives two stop bits. Comparing with 1.5 is exact, as a double holds that
// value without rounding.
serial::StopBits StopBitsOf(const Variant& value) {
    const double bits = value.isNull() ? 0 : value.toDouble();
    if (bits == 1) return serial::StopBits::One;
    if (bits == 1.5) return serial::StopBits::OneAndHalf;
    return serial::StopBits::Two;
}

// A Null setting arrives as an empty text, matches no name and gives space parity.
serial::Parity ParityOf(const std::string& text) {
    if (text == "Nenhum") return serial::Parity::None;
    if (text == "Par") return serial::Parity::Even;
    if (text == "Ímpar") return serial::Parity::Odd;
    if (text == "Marca") return serial::Parity::Mark;
    return serial::Parity::Space;
}

int IntegerOf(const Variant& value) { return value.isNull() ? 0 : static_cast<int>(value.toInt64()); }

std::string TextOf(const Variant& value) { return value.isNull() ? std::string() : value.toString(); }

}  // namespace

void ApplyReaderPortSettings(serial::ComPort& port, const ReaderPortSettings& row) {
    port.setPort(TextOf(row.porta_leitor));
    // A Null rate becomes 0, which matches no case, so the port keeps its rate.
    switch (const int baud = IntegerOf(row.bits_segundos_leitor)) {
    case 2400:
    case 4800:
    case 9600:
    case 14400:
    case 19200:
    case 38400: port.setBaudRate(baud); break;
    default: break;
    }
    const int dataBits = IntegerOf(row.bits_dados_leitor);
    if (dataBits >= 5 && dataBits <= 8) port.setDataBits(dataBits);
    port.setStopBits(StopBitsOf(row.Bits_Parada_leitor));
    port.setParity(ParityOf(TextOf(row.Paridade_leitor)));
    const std::string flow = TextOf(row.Controle_Fluxo_leitor);
    if (flow == "Nenhum") port.setFlowControl(serial::FlowControl::None);
    else if (flow == "Hardware") port.setFlowControl(serial::FlowControl::Hardware);
    else if (flow == "Software") port.setFlowControl(serial::FlowControl::Software);
}

}  // namespace quelm::export_shipment
