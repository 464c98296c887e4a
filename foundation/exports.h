#pragma once
// The module's entry points, with C linkage, as the host calls them.
//
// The host calls DBSync after loading the module and before any other entry
// point, and LibExit before unloading it. Errors reach the host's call as
// exceptions (quelm::Exception and its kinds).

extern "C" {

// Binds the module to the host's open database session. The second argument
// is the address of the host's quelm::sql::Session, which must stay open
// while the module is bound; the first and third are not used. Raises
// quelm::Exception when the handle is null, the library failed to load or
// was released; a database error while reading the session parameters ends
// the call with that error.
void DBSync(void* ignored, void* databaseHandle, void* ignoredToo);

// Frees the shared instances (each variable cleared before its object is
// freed, in creation order). Raises quelm::Exception when called again after
// an earlier LibExit.
void LibExit();

}
