#pragma once

#include <boost/json/object.hpp>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TGestionnaireFichiersPubliesTrelvix;
class TParametresHttpConsultation;
class TParametresHttpRequeteCP;

// Odds and ends shared by the request handlers: the request's signature, what an exception
// becomes, the error flags of a reply. No state of its own; main thread only.
class TUtilitaireDivers : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireDivers, TConteneurHttp)

 public:
  // AFichiersPublies, the server's published-files manager (none in tests), is kept, not owned.
  TUtilitaireDivers(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                    const THorlogeSessions& AHorloge = THorlogeSessions::Systeme(),
                    TGestionnaireFichiersPubliesTrelvix* AFichiersPublies = nullptr)
      : TConteneurHttp(ABaseXi, AXmlDonnee),
        FFichiersPublies(AFichiersPublies),
        FHorloge(AHorloge) {}

  TGestionnaireFichiersPubliesTrelvix* FichiersPublies() const { return FFichiersPublies; }

  // The clock that tells today to the helpers that share this one.
  const THorlogeSessions& Horloge() const { return FHorloge; }

  // Fills the member and the tab from the signature; true without a signature (nothing
  // changes), false when reading failed (what was read before stays). Never raises.
  bool LireSignature(TParametresHttpConsultation& AParametres) const;
  // False for the deciphering and session-expiry exceptions, which the caller raises again;
  // otherwise marks the reply in error, journals the exception in "Exceptions" and answers
  // true.
  bool TraiterException(const std::exception& AException,
                        TParametresHttpConsultation& AParametres) const;
  // "Erreur" true in the reply's signature, and "MessageErreur" when a message is given.
  static void SignalerErreur(TParametresHttpRequeteCP& AParametres, const std::string& AMessage);
  // The tab under ANom when it is a number within 0..97; else false and tab 0.
  static bool GetOngletJSON(const boost::json::object* AObjet, std::string_view ANom,
                            TypeGenreOngletInternet& AOnglet);
  // The place of "now" on ADate within its week counted over working days; 0 before the
  // year's first week.
  int32_t GetPlaceCourante(TDateTime ADate) const;

  // "PremiereDate" and "DerniereDate" (with the time) from the parameters' "DateDebut" and
  // "DateFin", then "Ferie": one "Vacance" element per bank holiday that meets that range, in
  // the order of their start dates, each with its "DateDebut" and "DateFin".
  void AjouterFeries(boost::json::object& AReponse, const boost::json::object* AParametres) const;
  // "Mentions": a first "Aucune" element without a row, then every grade mention in table order.
  void AjouterMentions(boost::json::object& AParent) const;
  // "ListeResponsables": one guardian element per guardian link of the pupil.
  void AjouterListeResponsables(boost::json::object& AParent, uint32_t ANumeroEleve) const;
  // The classes of the given class parts; parts that do not exist are skipped.
  void GetClassesDesParties(const std::vector<uint32_t>& AParties,
                            TypeEnsembleCardinal& AClasses) const;
  // For each class, the given class parts that belong to it; parts that do not exist are
  // skipped.
  std::map<uint32_t, TypeEnsembleCardinal> GetPartiesParClasse(
      const std::vector<uint32_t>& AParties) const;

 private:
  TGestionnaireFichiersPubliesTrelvix* FFichiersPublies;
  const THorlogeSessions& FHorloge;
};

// Declares the texts of the odds-and-ends helper.
void EnregistrerUtilitaireDivers();

}  // namespace calvane
