/*
 * Builds the helpers that answer the web requests of one base and keeps them for as long as the
 * list lives. The constructor is a dependency order: a helper that needs another receives it by
 * reference, so the one it needs must already exist. Garder takes ownership and hands back the
 * plain pointer that the constructor stores in a field and passes on to later helpers. The rights
 * data and the page helper are held apart, by their own pointers. FNoms records the class names in
 * the same building order.
 */
#include "web/utilitaires/ListeUtilitaires.h"

#include "sessions/reponses/UtilitaireHttpPage.h"
#include "web/actualites/UtilitaireHttpActualite.h"
#include "web/agenda/UtilitaireHttpAgenda.h"
#include "web/attente/UtilitaireHttpAttente.h"
#include "web/bulletin/UtilitaireHttpBulletin.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/documents/UtilitaireHttpFichiersExternes.h"
#include "web/droits/DonneesDroitsHttpBase.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListeDEleve.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/listes/UtilitaireListeDeProfesseur.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/programmes/UtilitaireHttpCacheBaseXi.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/utilitaires/UtilitaireHttpLiveEdu.h"
#include "web/utilitaires/UtilitaireHttpOrientations.h"
#include "web/utilitaires/UtilitaireHttpSaisieMotDePasse.h"
#include "web/utilitaires/UtilitaireHttpVieScolaire.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {

// Notes the class name, moves the reference into FUtilitaires and returns the bare pointer. That
// pointer owns nothing: it relies on the reference kept in the list.
template <class T>
T* TListeUtilitaires::Garder(TRef<T> AUtilitaire) {
  // Read before the move below, after which AUtilitaire no longer holds the object.
  T* utilitaire = AUtilitaire.get();
  FNoms.emplace_back(utilitaire->Classe().Nom);
  FUtilitaires.emplace_back(std::move(AUtilitaire));
  return utilitaire;
}

TListeUtilitaires::TListeUtilitaires(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                     TDependancesListeUtilitaires ADependances)
    : TConteneurHttp(ABaseXi, AXmlDonnee), FDependances(std::move(ADependances)) {
  // Taken from the member and not from ADependances, whose content has already been moved away.
  const THorlogeSessions& horloge = FDependances.Horloge;
  TSourceProgrammesNiveau source = FDependances.SourceProgrammes;
  // Without a source of programmes, a function returning an empty array for any level takes its
  // place, so the cache gets something it can call.
  if (!source) source = [](uint32_t) { return TStringMatiereProgrammeDynArray(); };
  // Made before the rights helper, which receives a reference to it.
  FDonneesDroits = std::make_unique<TDonneesDroitsHttpBase>(ABaseXi);
  FDroits = Garder(Creer<TUtilitaireHttpDroits>(ABaseXi, AXmlDonnee, *FDonneesDroits));
  FCacheBaseXi = Garder(Creer<TUtilitaireHttpCacheBaseXi>(ABaseXi, AXmlDonnee, std::move(source)));
  // Many of the helpers below take this one, so it has to stay ahead of them.
  FDivers =
      Garder(Creer<TUtilitaireDivers>(ABaseXi, AXmlDonnee, horloge, FDependances.FichiersPublies));
  FAbsence = Garder(Creer<TUtilitaireHttpAbsence>(ABaseXi, *FDivers, AXmlDonnee, horloge));
  FActualite = Garder(Creer<TUtilitaireHttpActualite>(ABaseXi, AXmlDonnee, horloge));
  FAgenda = Garder(Creer<TUtilitaireHttpAgenda>(ABaseXi, AXmlDonnee));
  // The write dialogue (seventh) is the server's own for the base, made before the registry.
  FNoms.emplace_back("TUtilitaireHttpDialogueServeurMrv");
  // FNoms now has one entry more than FUtilitaires: this helper is the eighth name but the seventh
  // reference. An index into one list does not fit the other.
  FBulletin = Garder(Creer<TUtilitaireHttpBulletin>(ABaseXi, AXmlDonnee));
  FQCM = Garder(Creer<TUtilitaireHttpQCM>(ABaseXi, AXmlDonnee, horloge));
  FCahierDeTextes = Garder(Creer<TUtilitaireHttpCahierDeTextes>(
      ABaseXi, AXmlDonnee, *FDivers, *FQCM, FDependances.CleGadget, horloge));
  FAttente =
      Garder(Creer<TUtilitaireHttpAttente>(ABaseXi, *FDivers, FDependances.Dialogue, AXmlDonnee));
  // Needs the homework book, the general helper and the rights helper, hence its place after the
  // three.
  FEmploiDuTemps =
      Garder(Creer<TUtilitaireHttpEmploiDuTemps>(ABaseXi, AXmlDonnee, *FCahierDeTextes, *FDivers,
                                                 *FDroits, FDependances.CleCalendrier, horloge));
  FListePeriodesNotation =
      Garder(Creer<TUtilitaireHttpListePeriodesNotation>(ABaseXi, *FDivers, AXmlDonnee, horloge));
  FListe = Garder(Creer<TUtilitaireHttpListe>(ABaseXi, *FDivers, AXmlDonnee));
  FListeDeProfesseur = Garder(
      Creer<TUtilitaireListeDeProfesseur>(ABaseXi, *FListe, *FListePeriodesNotation, AXmlDonnee));
  FListeDEleve = Garder(Creer<TUtilitaireHttpListeDEleve>(ABaseXi, *FDivers, AXmlDonnee));
  FCompetences = Garder(Creer<TUtilitaireHttpCompetences>(ABaseXi, AXmlDonnee, horloge));
  FLiveEdu = Garder(Creer<TUtilitaireHttpLiveEdu>(ABaseXi, AXmlDonnee));
  FNotificationDonnee =
      Garder(Creer<TUtilitaireHttpNotificationDonnee>(ABaseXi, AXmlDonnee, *FDivers, *FDroits));
  FOrientations = Garder(Creer<TUtilitaireHttpOrientations>(ABaseXi, AXmlDonnee));
  // Not passed through Garder, so its name is added by hand; the school-life helper below is built
  // on it.
  FPage = std::make_unique<TUtilitaireHttpPage>(AXmlDonnee, FDependances.ChiffrerAttributPage,
                                                FDependances.ClePage);
  FNoms.emplace_back("TUtilitaireHttpPage");
  FVieScolaire = Garder(Creer<TUtilitaireHttpVieScolaire>(ABaseXi, AXmlDonnee, *FPage));
  FFichiersExternes = Garder(Creer<TUtilitaireHttpFichiersExternes>(ABaseXi, AXmlDonnee));
  FSaisieMotDePasse = Garder(Creer<TUtilitaireHttpSaisieMotDePasse>(ABaseXi, AXmlDonnee));
}

// The page helper is freed after the references are dropped, because the school-life helper was
// given a reference to it. FDonneesDroits is not touched here and goes with the members, after
// this body.
TListeUtilitaires::~TListeUtilitaires() {
  for (TRef<TObjetInterfacable>& utilitaire : FUtilitaires) utilitaire.Reset();
  FUtilitaires.clear();
  FPage.reset();
}

// Returns a copy, including the write dialogue and the page helper, which are not in FUtilitaires.
std::vector<std::string> TListeUtilitaires::NomsUtilitaires() const {
  return FNoms;
}

}  // namespace calvane
