#pragma once

#include "shared/communication/Interlocuteur.h"

namespace calvane {

// A peer reached over a link. The request block of a call is: list key (16
// bytes), service GUID (16), method number, parameter length P, annex length A
// (32-bit little-endian each), the P parameter bytes, the A annex bytes. The
// reply block is: data length R (32-bit), a mark byte (0: the data are the
// result bytes; 1: a serialised exception), three zero bytes, the R data bytes.
struct IInterlocuteurDistant : virtual IInterlocuteur {
  static constexpr TGUID IID = TGUID::Depuis("{C73F2B75-0929-4E3E-B38A-40CE97F995A0}");
  // The transport: sends a request block and gives back the reply block.
  virtual void TransmettreDonnees(TOctets& ADonnees, uint32_t AFlags, TOctets& AReponse,
                                  bool AAsynchrone) = 0;
  // Runs a request block of the peer and answers the reply block.
  virtual void ExecuterRequete(TOctets& ARequete, TOctets& AReponse) = 0;
};

inline constexpr size_t kTailleEnteteRequete = 44;
inline constexpr size_t kTailleEnteteReponse = 8;

// The request block of a call.
TOctets ConstruireRequete(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                          const TOctets& AParametres, const TOctets& AAnnexes);
// The list key, service and method of a well-formed request block; false otherwise.
bool LireEnteteRequete(const TOctets& ARequete, TGUID& ACleListe, TGUID& AService,
                       int32_t& AMethode);
// The special authorisations that this process declares for the method; 0 for
// a service or method it does not know.
uint32_t AutorisationsMethodeLocale(const TGUID& AService, int32_t AMethode);

class TInterlocuteurDistant : public TInterlocuteur, public virtual IInterlocuteurDistant {
  CALVANE_CLASSE(TInterlocuteurDistant, TInterlocuteur)
  CALVANE_INTERFACES(TInterlocuteur, IInterlocuteurDistant)

 public:
  using TInterlocuteur::TInterlocuteur;

  // Raises "La réponse du processus distant a un format incorrect" on a
  // malformed reply, and raises again the exception the peer sent back.
  void InvoquerADistance(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                         TOctets& AParametres, TOctets& AAnnexes, uint32_t AFlags, bool AAsynchrone,
                         TOctets& AResultat) override;
  // Raises "La requête provenant du processus distant a un format incorrect"
  // on a malformed request; a failing call is answered as a serialised
  // exception, unless it must stop the server, in which case it is raised.
  void ExecuterRequete(TOctets& ARequete, TOctets& AReponse) override;
};

}  // namespace calvane
