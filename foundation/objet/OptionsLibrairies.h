#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace calvane {

// How a failed assertion is handled: by the process's standard behaviour, by a breakpoint trap
// when a debugger is attached, or by the assertion dialog. Stored by its ordinal; an option file
// of the time it was a Boolean reads false as the first and true as the second.
enum class TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };
BOOST_DESCRIBE_ENUM(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)

// Development switches of the libraries. Off in production; the option
// wrappers load them from the option file when the program starts.
struct TypeOptionsLibrairies {
  // More detail in refusal messages.
  bool debug = false;
  struct {
    bool actif = false;
  } trace;
  struct {
    bool debugxi = false;
    bool decalagenumeros = false;
    bool verifximodifie = false;
    // Indexes check their order after each change (slow).
    bool verifindexes = false;
    bool IgnoreCheckCurrent = true;
  } xi;
  struct {
    TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
  } assertions;
  struct {
    bool affichageTrace = false;
    bool verificationpostlecture = false;
    bool boitechecktransactionclient = false;
    bool NouvelleBaseCommeExemple = false;
  } netbase;
  struct {
    bool coutVerificateurs = false;
  } database;
  struct {
    bool tracer = false;
    bool tracerpileappel = false;
    int32_t profondeurpileappels = -1;
  } resultatbase;
  struct {
    bool TracesThreadEcoute = false;
    bool ActiverKeepAlive = true;
  } serveurhttp;
  struct {
    int32_t TaillePaquetsFlux = 64;
    bool TraceChargementBase = false;
    bool TraceEvenementsCommunication = false;
  } reseau;
  struct {
    bool CalculEmpreinteFluxComplet = false;
    bool TraceCalculFluxMinimal = false;
  } GestionTransfertFlux;
  struct {
    int32_t DelaiEditabiliteDoubleClicMultilignes = 160;
  } GuiQuelm;
};

// The process-wide option record (main thread).
TypeOptionsLibrairies& OptionsLibrairies();

}  // namespace calvane
