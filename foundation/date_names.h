#pragma once
// Portuguese month names and the parts of a date and time, for printed texts.
#include <cstdint>
#include <string>

#include "platform/core/datetime.h"

namespace quelm::foundation {

// The parts of a date and time, in this order.
struct TDataHoraDecodificada {
    uint16_t Ano = 0;
    uint16_t Mes = 0;           // 1-12
    uint16_t Dia = 0;           // 1-31
    uint16_t Hora = 0;          // 0-23
    uint16_t Minuto = 0;
    uint16_t Segundo = 0;
    uint16_t Milissegundo = 0;  // 0-999
};

// The Portuguese name of the month, "Janeiro" .. "Dezembro"; "" for a value
// outside 1..12.
std::string NomeMes(uint8_t mes);

// Fills the record with the date part and the time part of the value.
void DecodificaDataHora(TDataHoraDecodificada& registro, TDateTime valor);

}  // namespace quelm::foundation
