#pragma once
// The refusal of a layout that finds nothing to print.

namespace quelm::printing {

// Shows "Não há produtos para imprimir!" in an error message box with an OK
// button and ends the print with the silent abort (EAbort).
[[noreturn]] void RefuseWithoutProducts();

}  // namespace quelm::printing
