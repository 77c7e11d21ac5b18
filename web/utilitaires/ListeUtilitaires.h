#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/Guid.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"
#include "web/utilitaires/SourceProgrammesNiveau.h"

namespace calvane {

class IDonneesDroitsHttp;
class TGestionnaireInvocateursMultiples;
class TGestionnaireFichiersPubliesTrelvix;
class TUtilitaireDivers;
class TUtilitaireHttpAbsence;
class TUtilitaireHttpActualite;
class TUtilitaireHttpAgenda;
class TUtilitaireHttpCacheBaseXi;
class TUtilitaireHttpAttente;
class TUtilitaireHttpBulletin;
class TUtilitaireHttpCahierDeTextes;
class TUtilitaireHttpCompetences;
class TUtilitaireHttpDialogueServeurMrv;
class TUtilitaireHttpDroits;
class TUtilitaireHttpEmploiDuTemps;
class TUtilitaireHttpFichiersExternes;
class TUtilitaireHttpListe;
class TUtilitaireHttpListeDEleve;
class TUtilitaireHttpListePeriodesNotation;
class TUtilitaireHttpLiveEdu;
class TUtilitaireHttpNotificationDonnee;
class TUtilitaireHttpOrientations;
class TUtilitaireHttpPage;
class TUtilitaireHttpQCM;
class TUtilitaireHttpSaisieMotDePasse;
class TUtilitaireHttpVieScolaire;
class TUtilitaireListeDeProfesseur;

// What the helpers of a base are made with beyond the base and its element builder.
struct TDependancesListeUtilitaires {
  // The base's write dialogue with the data server, made by the server with the base; it
  // outlives the container.
  TUtilitaireHttpDialogueServeurMrv& Dialogue;
  TGestionnaireInvocateursMultiples* GestionnaireEvenements = nullptr;
  // The server's published-files manager, which outlives the container; none in tests.
  TGestionnaireFichiersPubliesTrelvix* FichiersPublies = nullptr;
  // The official programmes of a level; none are kept without it.
  TSourceProgrammesNiveau SourceProgrammes;
  // The keys of the gadgets' download links and of the calendar-export links.
  std::string CleGadget;
  TGUID CleCalendrier{};
  // How the links' page parameters are written.
  bool ChiffrerAttributPage = true;
  std::string ClePage;
  // Homework items are listed in the progressions (an application option).
  bool AvecTAFsDansProgressions = false;
  const THorlogeSessions& Horloge = THorlogeSessions::Systeme();
};

// The helpers that every request and control of one published base shares, one of each kind,
// made in an order where each one finds the helpers it is given already made, and freed in
// that same order. Main thread only.
// The request handlers of every folder reach the helpers through it, so it names them only;
// it is made in web/assemblage/, above every helper's folder.
class TListeUtilitaires : public TConteneurHttp {
  CALVANE_CLASSE(TListeUtilitaires, TConteneurHttp)

 public:
  TListeUtilitaires(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                    TDependancesListeUtilitaires ADependances);
  ~TListeUtilitaires() override;

  // The class names of the helpers in the order they were made.
  std::vector<std::string> NomsUtilitaires() const;

  TGestionnaireInvocateursMultiples* GestionnaireEvenements() const {
    return FDependances.GestionnaireEvenements;
  }
  TUtilitaireHttpDroits& Droits() const { return *FDroits; }
  TUtilitaireHttpCacheBaseXi& CacheBaseXi() const { return *FCacheBaseXi; }
  TUtilitaireDivers& Divers() const { return *FDivers; }
  TUtilitaireHttpAbsence& Absence() const { return *FAbsence; }
  TUtilitaireHttpActualite& Actualite() const { return *FActualite; }
  TUtilitaireHttpAgenda& Agenda() const { return *FAgenda; }
  TUtilitaireHttpDialogueServeurMrv& DialogueServeur() const { return FDependances.Dialogue; }
  const THorlogeSessions& Horloge() const { return FDependances.Horloge; }
  const TGUID& CleCalendrier() const { return FDependances.CleCalendrier; }
  bool AvecTAFsDansProgressions() const { return FDependances.AvecTAFsDansProgressions; }
  TUtilitaireHttpBulletin& Bulletin() const { return *FBulletin; }
  TUtilitaireHttpQCM& QCM() const { return *FQCM; }
  TUtilitaireHttpCahierDeTextes& CahierDeTextes() const { return *FCahierDeTextes; }
  TUtilitaireHttpAttente& Attente() const { return *FAttente; }
  TUtilitaireHttpEmploiDuTemps& EmploiDuTemps() const { return *FEmploiDuTemps; }
  TUtilitaireHttpListePeriodesNotation& ListePeriodesNotation() const {
    return *FListePeriodesNotation;
  }
  TUtilitaireHttpListe& Liste() const { return *FListe; }
  TUtilitaireListeDeProfesseur& ListeDeProfesseur() const { return *FListeDeProfesseur; }
  TUtilitaireHttpListeDEleve& ListeDEleve() const { return *FListeDEleve; }
  TUtilitaireHttpCompetences& Competences() const { return *FCompetences; }
  TUtilitaireHttpLiveEdu& LiveEdu() const { return *FLiveEdu; }
  TUtilitaireHttpNotificationDonnee& NotificationDonnee() const { return *FNotificationDonnee; }
  TUtilitaireHttpOrientations& Orientations() const { return *FOrientations; }
  TUtilitaireHttpPage& Page() const { return *FPage; }
  TUtilitaireHttpVieScolaire& VieScolaire() const { return *FVieScolaire; }
  TUtilitaireHttpFichiersExternes& FichiersExternes() const { return *FFichiersExternes; }
  TUtilitaireHttpSaisieMotDePasse& SaisieMotDePasse() const { return *FSaisieMotDePasse; }

 private:
  template <class T>
  T* Garder(TRef<T> AUtilitaire);

  TDependancesListeUtilitaires FDependances;
  std::unique_ptr<IDonneesDroitsHttp> FDonneesDroits;
  // Every helper made, in order; it owns them.
  std::vector<TRef<TObjetInterfacable>> FUtilitaires;
  std::vector<std::string> FNoms;
  std::unique_ptr<TUtilitaireHttpPage> FPage;
  TUtilitaireHttpDroits* FDroits = nullptr;
  TUtilitaireHttpCacheBaseXi* FCacheBaseXi = nullptr;
  TUtilitaireDivers* FDivers = nullptr;
  TUtilitaireHttpAbsence* FAbsence = nullptr;
  TUtilitaireHttpActualite* FActualite = nullptr;
  TUtilitaireHttpAgenda* FAgenda = nullptr;
  TUtilitaireHttpBulletin* FBulletin = nullptr;
  TUtilitaireHttpQCM* FQCM = nullptr;
  TUtilitaireHttpCahierDeTextes* FCahierDeTextes = nullptr;
  TUtilitaireHttpAttente* FAttente = nullptr;
  TUtilitaireHttpEmploiDuTemps* FEmploiDuTemps = nullptr;
  TUtilitaireHttpListePeriodesNotation* FListePeriodesNotation = nullptr;
  TUtilitaireHttpListe* FListe = nullptr;
  TUtilitaireListeDeProfesseur* FListeDeProfesseur = nullptr;
  TUtilitaireHttpListeDEleve* FListeDEleve = nullptr;
  TUtilitaireHttpCompetences* FCompetences = nullptr;
  TUtilitaireHttpLiveEdu* FLiveEdu = nullptr;
  TUtilitaireHttpNotificationDonnee* FNotificationDonnee = nullptr;
  TUtilitaireHttpOrientations* FOrientations = nullptr;
  TUtilitaireHttpVieScolaire* FVieScolaire = nullptr;
  TUtilitaireHttpFichiersExternes* FFichiersExternes = nullptr;
  TUtilitaireHttpSaisieMotDePasse* FSaisieMotDePasse = nullptr;
};

}  // namespace calvane
