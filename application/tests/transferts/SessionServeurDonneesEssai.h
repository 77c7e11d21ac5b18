#pragma once

// A logged-in session with the stand-in data server started as a child process,
// for the tests of what travels once logged in. The data server is reachable
// as the interlocutor kInterlocuteurServeurDonnees.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/connexion/ModuleClientDonneesServeurHttpCVL.h"
#include "application/telechargement/UtilitairesTransfertBase.h"
#include "application/transferts/CommandesTransfertFlux.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane::essai {

using TLignes = std::vector<std::string>;

// Loads nothing: the session only has to be logged in.
class TTelechargeurVide : public TObjetInterfacable, public virtual ITelechargeurRuzBase {
  CALVANE_CLASSE(TTelechargeurVide, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITelechargeurRuzBase)

 public:
  void Telecharger(uint32_t, int32_t, int32_t, int32_t, std::string&, TMemoryStream&,
                   TMemoryStream&) override {}
};

class TModuleSessionEssai : public TModuleClientDonneesServeurHttpCVL {
  CALVANE_CLASSE(TModuleSessionEssai, TModuleClientDonneesServeurHttpCVL)

 public:
  using TModuleClientDonneesServeurHttpCVL::TModuleClientDonneesServeurHttpCVL;

 protected:
  void LireBase(TRuzBase&, TMemoryStream&, TMemoryStream&, bool) override {}
};

class SessionServeurDonnees : public testing::Test {
 protected:
  SessionServeurDonnees() {
    TServicesApplication::Installer(&FBoucle);
    EnregistrerClassesOrdresBaseUtilisateurs();
    EnregistrerCommandesTransfertFlux();
    EnregistrerClassesErreur();
    FDossier = arborescence::CreerFichierUnique(arborescence::DossierTemporaire(), "session-");
    arborescence::Supprimer(FDossier);
    arborescence::CreerDossiers(FDossier);
    FJournal = FDossier + "/journal";
  }
  ~SessionServeurDonnees() override {
    Fermer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TServicesApplication::Installer(nullptr);
    std::error_code erreur;
    std::filesystem::remove_all(FDossier, erreur);
  }

  std::string Fichier(const std::string& ANom, const std::vector<uint8_t>& AOctets) {
    const std::string chemin = FDossier + "/" + ANom;
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(AOctets.data()),
               static_cast<std::streamsize>(AOctets.size()));
    return chemin;
  }

  // Starts the stand-in with the options (its journal added) and logs in.
  void Ouvrir(std::vector<std::string> AOptions) {
    PasserJournalPrecedent();
    AOptions.insert(AOptions.end(), {"--journal", FJournal});
    FServeur = LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, AOptions, std::chrono::seconds(120));
    ASSERT_EQ(FServeur.PremiereLigne.rfind("PORT ", 0), 0u) << FServeur.PremiereLigne;
    FInformations = Creer<TInformationsMachineAEtats>();
    FInformations->SetAdresse("127.0.0.1");
    FInformations->SetPort(FServeur.PremiereLigne.substr(5));
    FInformations->SetSessionEtablie(true);
    TSingletonDictionnaireExtensions::Ajouter<IInformationsMachineAEtats>(FInformations);
    FModule = CreerPossede<TModuleSessionEssai>(false, TRef<IGestionMessagesEvenementsReseau>(),
                                                TypeGenreProcess::GP_ServeurHttp);
    FMachine = Creer<TMachineAEtatsServeurHttp>(FInformations, Creer<TTelechargeurVide>(), [] {
      return Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0, 0});
    });
    FMachine->FMotDePasseSPRStocke.Creer("Secret");
    TSingletonDictionnaireExtensions::Ajouter<IMachineAEtatsClientQuelm>(FMachine);
    FMachine->Demarrer(FModule.get());
    ASSERT_TRUE(AttendreQue([&] { return FMachine->EstBaseChargee(); })) << "pas de session";
    auto interlocuteurs = Creer<TGestionnaireInterlocuteurs>();
    const int32_t numero = kInterlocuteurServeurDonnees;
    interlocuteurs->RecenserInterlocuteur(
        std::span(&numero, 1),
        Creer<TInterlocuteurServeur>(numero, std::vector<TQsClientServeur*>{&FModule->GetClient()},
                                     0));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
        TRef<IGestionnaireInterlocuteurs>(interlocuteurs));
  }

  // Ends the session and the stand-in.
  void Fermer() {
    if (FMachine) FMachine->Arreter();
    if (FModule)
      FModule->GetClient().Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsClientQuelm::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsMachineAEtats::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    FMachine.Reset();
    FModule.reset();
    if (FServeur.Processus > 0) TerminerProgramme(FServeur.Processus);
    FServeur = {};
  }

  // The bound only ends a failure: the wait returns as soon as the condition holds. The
  // stand-in and the connection run on real time, which a loaded machine stretches (ten
  // seconds ran out before the first login at a load of 37).
  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(60), false, [&] { echu = true; });
    while (!ACondition() && !echu) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(minuterie);
    return ACondition();
  }

  // The lines the stand-in added to its journal since the last call. The file is read on from
  // where the last call stopped and never removed: the stand-in appends to it at any moment, and
  // a line appended between a reading and a removal was lost.
  // What an earlier stand-in of the test wrote, which Journal() no longer returns: a case of a
  // table reads only its own stand-in's lines, however far the earlier one got.
  void PasserJournalPrecedent() { Journal(); }

  TLignes Journal() {
    TLignes lignes;
    std::ifstream fichier(FJournal, std::ios::binary);
    if (!fichier) return lignes;
    fichier.seekg(FJournalLu);
    const std::string texte((std::istreambuf_iterator<char>(fichier)), {});
    // A line still being written has no end yet: the next call reads it.
    const size_t fin = texte.rfind('\n');
    if (fin == std::string::npos) return lignes;
    FJournalLu += static_cast<std::streamoff>(fin + 1);
    std::istringstream flux(texte.substr(0, fin + 1));
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    return lignes;
  }

  TBouclePrincipale FBoucle;
  TProgrammeEnfant FServeur;
  std::string FDossier;
  std::string FJournal;
  // How much of the journal Journal() has read.
  std::streamoff FJournalLu = 0;
  TRef<TInformationsMachineAEtats> FInformations;
  std::unique_ptr<TModuleSessionEssai> FModule;
  TRef<TMachineAEtatsServeurHttp> FMachine;
};

// Bytes that do not compress, the same for a given seed.
inline std::vector<uint8_t> OctetsPseudoAleatoires(size_t ATaille, uint32_t AGraine = 12345) {
  std::vector<uint8_t> octets(ATaille);
  for (uint8_t& octet : octets) {
    AGraine = AGraine * 1103515245 + 12345;
    octet = static_cast<uint8_t>(AGraine >> 16);
  }
  return octets;
}

}  // namespace calvane::essai
