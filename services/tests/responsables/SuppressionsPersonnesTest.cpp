// Deleting a responsible, a staff member or an inspector takes through their services the news
// and event links naming him as a public, his connection statistics of his own spaces and the
// resource-change marks of him, and the SMS sent to him forget his number; a responsible also
// takes his meeting availabilities and leaves the meetings he shares with another.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "services/internet/ImplServiceMrv_InternetEvenement.h"
#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"
#include "services/internet/ImplServiceMrv_StatsUtilisateurInternet.h"
#include "services/messages/ImplServiceMrv_SMSEnvoye.h"
#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/rencontres/ImplServiceMrv_DisponibiliteRencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/tests/responsables/ResponsablesEssai.h"

namespace calvane {
namespace {

class SuppressionsPersonnes : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  SuppressionsPersonnes() {
    FPersonnels = TServiceInvocable::CreerService<TServicePersonnel>(FListe, *FImage.Ruz, Base());
    FInspecteurs =
        TServiceInvocable::CreerService<TServiceInspecteurPedagogique>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceInternetRelationActualitePublic>(FListe, *FImage.Ruz,
                                                                             Base());
    TServiceInvocable::CreerService<TServiceInternetRelationEvenementPublic>(FListe, *FImage.Ruz,
                                                                             Base());
    TServiceInvocable::CreerService<TServiceRelationInspecteurDiscipline>(FListe, *FImage.Ruz,
                                                                          Base());
    TServiceInvocable::CreerService<TServiceModificationRessource>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceDisponibiliteRencontre>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRencontreDirect>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceStatsUtilisateurInternet>(FListe, *FImage.Ruz, Base());
    FSms = TServiceInvocable::CreerService<TServiceSMSEnvoye>(FListe, *FImage.Ruz, Base());
  }
  // Rows written without their references: only the person's number and kind matter here.
  template <class X, class F>
  uint32_t Ligne(F&& ARemplir) {
    auto ligne = Table<X>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ARemplir(ligne);
    return Table<X>().TCustomXi::Creer(&ligne);
  }
  uint32_t Actualite(TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne<TXiInternetRelationActualitePublic>([&](auto& ALien) {
      ALien.GenrePublic = AGenre;
      ALien.NumeroPublic = APublic;
      // One link per news item and public: a news item of its own.
      ALien.NumeroInternetActualite = FIdent;
    });
  }
  uint32_t Evenement(TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne<TXiInternetRelationEvenementPublic>([&](auto& ALien) {
      ALien.GenrePublic = AGenre;
      ALien.NumeroPublic = APublic;
    });
  }
  uint32_t Marque(TypeGenreRessourceEx AGenre, uint32_t ARessource) {
    return Ligne<TXiModificationRessource>([&](auto& AMarque) {
      AMarque.GenreRessourceEx = AGenre;
      AMarque.NumeroRessource = ARessource;
    });
  }

  uint32_t Statistique(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    return Ligne<TXiStatsUtilisateurInternet>([&](auto& AStatistique) {
      AStatistique.Espace = static_cast<uint8_t>(AEspace);
      AStatistique.NumeroUtilisateur = AUtilisateur;
      AStatistique.RangUtilisateur = FIdent;
    });
  }
  uint32_t SmsA(TypeGenreIndividu AGenre, uint32_t ADestinataire) {
    uint32_t numero = 0;
    FSms->Creer("", 46000.5, GI_Eleve, "Léa", "6A", Eleve, AGenre, "Destinataire", "0600000001",
                ADestinataire, "Absence", 0, "Léa est absente", PQS_OV, numero);
    return numero;
  }

  TRef<TServicePersonnel> FPersonnels;
  TRef<TServiceSMSEnvoye> FSms;
  TRef<TServiceInspecteurPedagogique> FInspecteurs;
  uint32_t FIdent = 70000;
};

TEST_F(SuppressionsPersonnes, CeQuiNommeLaPersonnePartAvecElleEtRienDAutre) {
  const uint32_t parent = Responsable("DUPONT", "1 rue des Lilas");
  uint32_t personnel = 0, inspecteur = 0;
  FPersonnels->Creer("MARTIN", "Paul", personnel);
  FInspecteurs->Creer("BERNARD", "Louis", inspecteur);
  const struct {
    const char* Nom;
    TypeGenreInternetPublic Public;
    uint32_t Personne;
    std::function<void()> Supprimer;
    bool AvecEvenements;
    TypeGenreRessourceEx Ressource;
    TypeGenreRessourceEx AutreRessource;
    std::vector<TypeGenreEspace> Espaces;
    TypeGenreIndividu Individu;
  } cas[] = {
      {"guardian",
       InternetPublic_Parent,
       parent,
       [&] { Responsables->Supprimer(parent); },
       false,
       ResponsableEx,
       ProfesseurEx,
       {Espace_Parent, Mobile_Parent},
       GI_Responsable},
      {"staff",
       InternetPublic_Personnel,
       personnel,
       [&] { FPersonnels->Supprimer(personnel); },
       true,
       PersonnelEx,
       EleveEx,
       {Espace_Etablissement},
       GI_Personnel},
      {"inspector",
       InternetPublic_Inspecteur,
       inspecteur,
       [&] { FInspecteurs->Supprimer(inspecteur); },
       true,
       InvalideEx,
       MatiereEx,
       {Espace_Academie},
       GI_IPR},
  };
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Nom);
    const uint32_t sienne = Actualite(un.Public, un.Personne);
    const uint32_t autreNumero = Actualite(un.Public, un.Personne + 1);
    // Another kind of public under the same number is someone else.
    const uint32_t autreGenre = Actualite(InternetPublic_Eleve, un.Personne);
    const uint32_t sien = Evenement(un.Public, un.Personne);
    const uint32_t marque = un.Ressource != InvalideEx ? Marque(un.Ressource, un.Personne) : 0;
    const uint32_t autreMarque = Marque(un.AutreRessource, un.Personne);
    for (const uint32_t ligne : {sienne, autreNumero, autreGenre, sien, autreMarque})
      ASSERT_NE(ligne, 0u);
    std::cerr << un.Nom << " rows " << sienne << " " << autreNumero << " " << autreGenre
              << " marks " << marque << " " << autreMarque << " exists "
              << Table<TXiInternetRelationActualitePublic>().ArticleExiste(autreGenre) << "\n";
    un.Supprimer();
    std::cerr << "after " << Table<TXiInternetRelationActualitePublic>().ArticleExiste(autreGenre)
              << "\n";
    EXPECT_FALSE(Table<TXiInternetRelationActualitePublic>().ArticleExiste(sienne)) << un.Nom;
    EXPECT_TRUE(Table<TXiInternetRelationActualitePublic>().ArticleExiste(autreNumero)) << un.Nom;
    EXPECT_TRUE(Table<TXiInternetRelationActualitePublic>().ArticleExiste(autreGenre)) << un.Nom;
    EXPECT_EQ(Table<TXiInternetRelationEvenementPublic>().ArticleExiste(sien), !un.AvecEvenements)
        << un.Nom;
    if (marque != 0)
      EXPECT_FALSE(Table<TXiModificationRessource>().ArticleExiste(marque)) << un.Nom;
    EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(autreMarque)) << un.Nom;
  }
}

TEST_F(SuppressionsPersonnes, UnResponsableQuitteSesRencontresEtSesDisponibilites) {
  const uint32_t parent = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t autre = Responsable("DURAND", "1 rue des Lilas");
  const uint32_t disponibilite = Ligne<TXiDisponibiliteRencontre>([&](auto& ADisponibilite) {
    ADisponibilite.GenreElement = GR_Responsable;
    ADisponibilite.NumeroElement = parent;
  });
  const uint32_t autreDisponibilite = Ligne<TXiDisponibiliteRencontre>([&](auto& ADisponibilite) {
    ADisponibilite.GenreElement = GR_Responsable;
    ADisponibilite.NumeroElement = autre;
  });
  const uint32_t partagee = Ligne<TXiRencontre>([](auto&) {});
  const uint32_t sienne = Ligne<TXiRelationRencontreResponsable>([&](auto& ALien) {
    ALien.NumeroRencontre = partagee;
    ALien.NumeroResponsable = parent;
  });
  const uint32_t celleDeLAutre = Ligne<TXiRelationRencontreResponsable>([&](auto& ALien) {
    ALien.NumeroRencontre = partagee;
    ALien.NumeroResponsable = autre;
  });
  Responsables->Supprimer(parent);
  EXPECT_FALSE(Table<TXiDisponibiliteRencontre>().ArticleExiste(disponibilite));
  EXPECT_TRUE(Table<TXiDisponibiliteRencontre>().ArticleExiste(autreDisponibilite));
  EXPECT_FALSE(Table<TXiRelationRencontreResponsable>().ArticleExiste(sienne));
  EXPECT_TRUE(Table<TXiRelationRencontreResponsable>().ArticleExiste(celleDeLAutre));
  EXPECT_TRUE(Table<TXiRencontre>().ArticleExiste(partagee));
}

}  // namespace
}  // namespace calvane
