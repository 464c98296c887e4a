#pragma once
// The four shared search dialogs. The library's start creates them, owned
// by the application object, in this order: F_PesquisaGlobal,
// F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobalXE (before F_Erro
// and DataModule_Library); LibExit frees them in the same order, each
// variable cleared before its dialog goes.
#include "foundation/search/global_search.h"
#include "foundation/search/global_search2.h"
#include "foundation/search/global_search5.h"
#include "foundation/search/global_search_xe.h"
