#pragma once
// Where the report component shows an error when it has no error event: an
// error message box with an OK button. The user interface installs the box;
// until it does, the text goes to standard error.
#include <functional>
#include <string>

namespace quelm::dotmatrix {

using ErrorMessageBox = std::function<void(const std::string& text)>;

// Installs the function that shows an error message box (an empty function
// restores the standard-error fallback). Returns the one installed before.
ErrorMessageBox setErrorMessageBox(ErrorMessageBox show);

// Shows the text through the installed message box. Never throws past the
// installed function's own exceptions.
void showErrorMessageBox(const std::string& text);

}  // namespace quelm::dotmatrix
