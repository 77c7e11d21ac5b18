#pragma once

#include <thread>

namespace calvane {

// The one main thread of the process: the thread of the main loop while one exists
// (the loop sets it when it is built and gives the previous one back when it is
// destroyed); before, the thread that started the process (recorded during static
// initialisation, which runs on that thread). Any thread may ask.
bool EstThreadPrincipal();

// For the main loop only. Makes AThread the main thread; answers the previous one.
std::thread::id DefinirThreadPrincipal(std::thread::id AThread);
// For the main loop only. Gives APrecedent back when AThread is still the main thread.
void RetablirThreadPrincipal(std::thread::id AThread, std::thread::id APrecedent);

// Stops the process with a message naming AOperation when called off the main thread.
void VerifierThreadPrincipal(const char* AOperation);

}  // namespace calvane

// Debug builds check that main-thread-only code (reference counts, registries, tables)
// runs on the main thread; release builds pay nothing.
#ifdef NDEBUG
#define CALVANE_VERIFIER_THREAD_PRINCIPAL(Operation) ((void)0)
#else
#define CALVANE_VERIFIER_THREAD_PRINCIPAL(Operation) ::calvane::VerifierThreadPrincipal(Operation)
#endif
