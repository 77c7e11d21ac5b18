#pragma once

#include <algorithm>

// What the tests of the requests share: a journal that keeps its lines, a blacklist that keeps
// the events it is told, a web-write dialogue whose data server is a list, a school base with
// families, internships and rights, and one call of a named request.

#include <boost/json.hpp>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "http/blacklist/BlackListServeurHttp.h"
#include "http/commun/CustomJournal.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/securite/I_BaseControleSecuriteHttp.h"
#include "sessions/tests/SessionsEssai.h"

namespace calvane {

class TJournalRequetesEssai : public TCustomJournal {
 public:
  explicit TJournalRequetesEssai(const std::string& ANom)
      : TCustomJournal(ANom, false, 1, true, "") {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/plain"; }
  std::vector<std::string> Lignes;
};

class TBlackListRequetesEssai : public TBlackListServeurHttp {
 public:
  TBlackListRequetesEssai() : TBlackListServeurHttp(nullptr) {}
  void SignalerEvenementInfos(const TypeInfosBlackList& AInfos,
                              TypeEvenementAccesSurSite AEvenement) override {
    Evenements.emplace_back(AInfos.AdresseIP, AEvenement);
  }
  TypeInfosBlackList GetInfosBlackList(IConnexionHttp*) override {
    TypeInfosBlackList infos;
    infos.AdresseIP = "10.0.0.7";
    return infos;
  }
  std::vector<std::pair<std::string, TypeEvenementAccesSurSite>> Evenements;
};

// One entry as the data server received it.
struct TSaisieRecueEssai {
  uint32_t Session = 0;
  uint32_t IdSaisie = 0;
  std::vector<std::string> Fichiers;
  std::string JSON;
  bool AttendreReponse = false;
};

class TDialogueRequetesEssai : public TUtilitaireHttpDialogueServeur {
 public:
  using TUtilitaireHttpDialogueServeur::TUtilitaireHttpDialogueServeur;
  std::vector<TSaisieRecueEssai> Recues;
  bool EchecEnvoi = false;
  // Run while the entry is being sent, as the data server's answer may arrive then.
  std::function<void(uint32_t ANumeroSession, uint32_t AIdSaisie)> PendantEnvoi;
  // How many times the closed weeks were to be brought up to date.
  int MisesAJourSemainesCloturees = 0;
  void MAJSemainesClotureesSiClotureAutomatique() override { ++MisesAJourSemainesCloturees; }

 protected:
  void EnvoyerSaisie(uint32_t ANumeroSession, uint32_t AIdSaisie, TypeDictionnaireFlux* AFichiers,
                     const std::string& AJSON, bool AAttendreReponse) override {
    if (EchecEnvoi) throw Exception("serveur injoignable");
    TSaisieRecueEssai recue{ANumeroSession, AIdSaisie, {}, AJSON, AAttendreReponse};
    if (AFichiers)
      for (const auto& [nom, flux] : *AFichiers) recue.Fichiers.push_back(nom);
    Recues.push_back(std::move(recue));
    if (PendantEnvoi) PendantEnvoi(ANumeroSession, AIdSaisie);
  }
  std::string MessageErreur(const boost::json::object& AErreur) override {
    const boost::json::value* genre = AErreur.if_contains("G");
    return genre && genre->is_int64() && genre->get_int64() == 0 ? "Vous n'avez pas les droits"
                                                                 : "";
  }
};

// Rows 1 to 99 exist in every table. Parent 20 has pupils 1 and 2; company 30 has pupil 3 in
// internship; inspector 40 sees teacher 5. Teacher 5 may enter grades; staff 6 may enter
// agendas.
class TBaseRequetesEssai : public TObjetInterfacable,
                           public virtual IBaseScolaireEspaces,
                           public virtual IBaseControleSecuriteHttp {
  CALVANE_INTERFACES(TObjetInterfacable, IBaseScolaireEspaces, IBaseControleSecuriteHttp)

 public:
  TBaseRequetesEssai() { DroitsProfesseur5.AccesNotesEtDevoirs = true; }
  bool ArticleValide(TypeTableUtilisateursEspace, uint32_t ANumero) override {
    return ANumero > 0 && ANumero < 100;
  }
  std::string DescriptionArticle(TypeTableUtilisateursEspace, uint32_t ANumero, int32_t) override {
    return "R" + std::to_string(ANumero);
  }
  std::string NomEspace(TypeGenreEspace) override { return "Espace"; }
  bool EstEleveDuResponsable(uint32_t AEleve, uint32_t AResponsable) override {
    return AResponsable == 20 && (AEleve == 1 || AEleve == 2);
  }
  bool EleveEnStageAvecMaitreDeStage(uint32_t AEleve, uint32_t AMaitreDeStage) override {
    return AEleve == 3 && AMaitreDeStage == 30;
  }
  bool InspecteurVoitProfesseur(uint32_t AInspecteur, uint32_t AProfesseur) override {
    return AInspecteur == 40 && AProfesseur == 5;
  }
  const TypeAutorisationModeEnseignant* AutorisationsInternetProfesseur(
      uint32_t AProfesseur) override {
    if (AProfesseur == 5) return &DroitsProfesseur5;
    if (AProfesseur == 7) return &DroitsProfesseur7;
    return nullptr;
  }
  bool DroitInternetPersonnel(uint32_t APersonnel, TypeDroitSaisiePersonnelHttp ADroit) override {
    return APersonnel == 6 &&
           ADroit == TypeDroitSaisiePersonnelHttp::AutVieEtablissement_AutoriserSaisieAgendas;
  }
  bool EleveAvecManuelNumerique(uint32_t AEleve) override { return AEleve == 1; }
  bool RecuperationMotDePassePossible(TypeGenreEspace) override { return true; }
  // What the school lets the parents change on their personal page: their contact details [0],
  // their consents [1].
  bool InfosPersoParent[2] = {true, true};
  bool InfosPersoParentModifiables(bool AAutorisations) override {
    return InfosPersoParent[AAutorisations ? 1 : 0];
  }
  bool RencontreDesiderataAutorise(uint32_t, uint8_t) override { return true; }
  bool ReservationCreneauxLibresAutorisee(uint32_t, uint8_t) override { return true; }
  bool AccesRencontresAutorise(uint32_t, uint8_t) override { return true; }
  // Teacher 5 teaches pupils 1 and 2 of class 11, and group 12; every other teacher nothing.
  // A stand-in over a school base answers from its teaching instead.
  bool ProfesseurAtteintRessource(uint32_t AProfesseur, uint8_t AGenre, uint32_t ANumero) override {
    const std::vector<uint32_t> atteints = AGenre == GenreMembreHttp_Eleve
                                               ? std::vector<uint32_t>{1, 2}
                                           : AGenre == 1 ? std::vector<uint32_t>{11}
                                           : AGenre == 2 ? std::vector<uint32_t>{12}
                                                         : std::vector<uint32_t>{};
    if (AGenre != GenreMembreHttp_Eleve && AGenre != 1 && AGenre != 2) return true;
    return AProfesseur == 5 &&
           std::find(atteints.begin(), atteints.end(), ANumero) != atteints.end();
  }  // Teacher 5 gives lesson 50.
  bool ProfesseurDonneCours(uint32_t AProfesseur, uint32_t AIdentCours) override {
    return AProfesseur == 5 && AIdentCours == 50;
  }

  TypeAutorisationModeEnseignant DroitsProfesseur5;
  TypeAutorisationModeEnseignant DroitsProfesseur7;
};

// A session of the space, authenticated as AUtilisateur, with every tab published.
inline TRef<TParametresHttpSessionMrv> SessionRequetesEssai(TypeGenreEspace AGenreEspace,
                                                            uint32_t AUtilisateur,
                                                            const THorlogeSessions& AHorloge,
                                                            uint32_t ANumeroSession = 1001,
                                                            bool AAvecPolling = false) {
  auto session = Creer<TParametresHttpSessionMrv>(
      ANumeroSession, AGenreEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      TRef<ICryptageXml>(), AAvecPolling ? std::make_unique<TPolling>(AHorloge) : nullptr,
      AHorloge);
  session->FNumeroUtilisateur = AUtilisateur;
  // Its ident, which the journals name, is its number here.
  session->FIdentUtilisateur = AUtilisateur;
  session->FIdentifie = true;
  session->SetAuthentifie(AUtilisateur != 0);
  for (uint8_t onglet = 0; onglet <= 103; ++onglet) session->FOngletsAutorises.Inclure(onglet);
  return session;
}

// One call: the request root and the reply it builds.
struct TAppelRequeteEssai {
  TAppelRequeteEssai(TParametresHttpSessionMrv& ASession, const std::string& ANom,
                     boost::json::object ARacine, const THorlogeSessions& AHorloge,
                     boost::json::object ADonneesNonSec = {})
      : DonneesNonSec(std::move(ADonneesNonSec)),
        Parametres(std::make_unique<TParametresHttpConsultation>(
            ASession, ANom, ARacine, &DonneesNonSec, Reponse, &ReponseNonSec, nullptr, AHorloge)) {}
  // Puts the reply together.
  boost::json::object& Terminer() {
    Parametres->Terminer();
    return Reponse;
  }
  boost::json::object DonneesNonSec;
  boost::json::object Reponse;
  boost::json::object ReponseNonSec;
  std::unique_ptr<TParametresHttpConsultation> Parametres;
};

// {"_Signature_": {"membre": {"N": ANumero, "G": AGenre}, "onglet": 3}} and the parameters.
inline boost::json::object RacineSigneeEssai(uint32_t ANumeroMembre, uint8_t AGenreMembre,
                                             const std::string& AXml = {}) {
  boost::json::object racine;
  racine["_Signature_"] = {{"membre", {{"N", std::to_string(ANumeroMembre)}, {"G", AGenreMembre}}},
                           {"onglet", 3}};
  racine["donnees"] = boost::json::object();
  if (!AXml.empty()) racine["xml"] = AXml;
  return racine;
}

}  // namespace calvane
