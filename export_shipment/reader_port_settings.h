#pragma once
// How a workstation's reader settings (a row of QUELM_PCP.PARAMETRO_BALANCA)
// go onto the reading form's port. A value the mapping does not know keeps
// the port's current setting where noted.
#include "platform/core/variant.h"
#include "platform/serial/com_port.h"

namespace quelm::export_shipment {

struct ReaderPortSettings {
    Variant porta_leitor;           // the port's name
    Variant bits_segundos_leitor;   // 2400, 4800, 9600, 14400, 19200, 38400; others keep the rate
    Variant bits_dados_leitor;      // 5 to 8; others keep the setting
    Variant Bits_Parada_leitor;     // 1 one, 1.5 one and a half, anything else two
    Variant Paridade_leitor;        // "Nenhum", "Par", "Ímpar", "Marca"; anything else space
    Variant Controle_Fluxo_leitor;  // "Nenhum", "Hardware", "Software"; others keep the setting
};

// Sets the port's name and line settings from the row. Raises what the
// port raises when it is open and refuses a setting.
void ApplyReaderPortSettings(serial::ComPort& port, const ReaderPortSettings& row);

}  // namespace quelm::export_shipment
