// Deleting a responsible, a staff member or an inspector takes through their services the news
// and event links naming him as a public, his connection statistics of his own spaces and the
// resource-change marks and publications of him, and the SMS sent to him forget his number; a
// responsible also takes his meeting availabilities and leaves the meetings he shares with another.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "services/cahierdetexte/ImplServiceMrv_VisaCahierDeTexte.h"
#include "services/internet/ImplServiceMrv_InternetEvenement.h"
#include "services/internet/ImplServiceMrv_InternetInfosDiverses.h"
#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"
#include "services/internet/ImplServiceMrv_Publication.h"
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

// Deletes responsibles, staff members and inspectors through their services and checks which rows
// of other tables go, stay or change author. The fixture adds the services of those other tables
// to the same list, image and base as the inherited ones, and its helpers write bare rows that
// point at a person by kind and number. Each test places rows of the person beside near matches,
// such as another number, another kind or another person, then deletes and compares. The near
// matches carry as much weight as the rest: without them, a deletion that swept away too much
// would pass.
class SuppressionsPersonnes : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  // The staff and inspector services are kept in fields because the tests call them. Most of the
  // others are created without keeping the result: they are there to be present in FListe, so that
  // a deletion can work through the services of the tables it touches.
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
    TServiceInvocable::CreerService<TServicePublication>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceDisponibiliteRencontre>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRencontreDirect>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceStatsUtilisateurInternet>(FListe, *FImage.Ruz, Base());
    FSms = TServiceInvocable::CreerService<TServiceSMSEnvoye>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceInternetEvenement>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceInternetInfosDiverses>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceVisaCahierDeTexte>(FListe, *FImage.Ruz, Base());
  }
  // Rows written without their references: only the person's number and kind matter here.
  template <class X, class F>
  uint32_t Ligne(F&& ARemplir) {
    auto ligne = Table<X>().NouvelArticle();
    // The identifier is raised before the filler runs, so a filler can read FIdent as the
    // identifier of its own row: 70001 for the first row, 70002 for the next.
    ligne.Ident = ++FIdent;
    ARemplir(ligne);
    // The result is the number given by Creer, not FIdent. The tests use it to find the row again,
    // and they treat 0 as a row that was not written.
    return Table<X>().TCustomXi::Creer(&ligne);
  }
  // The two fields together name the public. The number alone is ambiguous, since a pupil and a
  // responsible can carry the same one in their own tables.
  uint32_t Actualite(TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne<TXiInternetRelationActualitePublic>([&](auto& ALien) {
      ALien.GenrePublic = AGenre;
      ALien.NumeroPublic = APublic;
      // One link per news item and public: a news item of its own.
      ALien.NumeroInternetActualite = FIdent;
    });
  }
  // Unlike the news link above, this one leaves the event itself unset; the tests only ask whether
  // the link is still there.
  uint32_t Evenement(TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne<TXiInternetRelationEvenementPublic>([&](auto& ALien) {
      ALien.GenrePublic = AGenre;
      ALien.NumeroPublic = APublic;
    });
  }
  // The same number under another kind of resource marks something else, which the tests use to
  // check that a deletion looks at both fields.
  uint32_t Marque(TypeGenreRessourceEx AGenre, uint32_t ARessource) {
    return Ligne<TXiModificationRessource>([&](auto& AMarque) {
      AMarque.GenreRessourceEx = AGenre;
      AMarque.NumeroRessource = ARessource;
    });
  }
  uint32_t Publication(TypeGenreRessourceEx AGenre, uint32_t ARessource) {
    return Ligne<TXiPublication>([&](auto& APublication) {
      APublication.GenreRessourceEx = AGenre;
      APublication.NumeroRessource = ARessource;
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

  // Writes a row of X signed by the given person. It fits tables whose rows have both a
  // GenreIndividu and a NumeroIndividu, here events, news items and visas; with another table it
  // does not compile.
  template <class X>
  uint32_t Ecrit(TypeGenreIndividuAuteur AAuteur, uint32_t APersonne) {
    return Ligne<X>([&](auto& ALigne) {
      ALigne.GenreIndividu = AAuteur;
      ALigne.NumeroIndividu = APersonne;
    });
  }
  // Returns kind and number as one pair so that a single comparison covers both. A row whose
  // number was reset but whose kind was left would otherwise look half right. The row must still
  // exist, because its data is read directly.
  template <class X>
  std::pair<TypeGenreIndividuAuteur, uint32_t> Auteur(uint32_t ALigne) {
    return {Table<X>().Donnees(ALigne).GenreIndividu, Table<X>().Donnees(ALigne).NumeroIndividu};
  }

  TRef<TServicePersonnel> FPersonnels;
  TRef<TServiceSMSEnvoye> FSms;
  TRef<TServiceInspecteurPedagogique> FInspecteurs;
  // One counter serves the rows of all tables, so no two rows of a test share an identifier.
  // GoogleTest builds a new fixture for each test, and the count starts again there.
  uint32_t FIdent = 70000;
};

TEST_F(SuppressionsPersonnes, CeQuiNommeLaPersonnePartAvecElleEtRienDAutre) {
  const uint32_t parent = Responsable("DUPONT", "1 rue des Lilas");
  uint32_t personnel = 0, inspecteur = 0;
  FPersonnels->Creer("MARTIN", "Paul", personnel);
  FInspecteurs->Creer("BERNARD", "Louis", inspecteur);
  // The three persons must be created before this table is filled: Personne copies their numbers
  // at that moment and would otherwise hold 0 or an unset value, while the closures read the
  // variables only when they are called.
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
  // The turns share one base, and rows left by an earlier one are still there in the next. Persons
  // of different tables may have equal numbers, so the kind is what keeps those leftovers apart
  // from the rows of the current turn.
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Nom);
    const uint32_t sienne = Actualite(un.Public, un.Personne);
    // Nobody needs to exist under the next number, since the helper writes the row without its
    // references. The link has only to survive the deletion of its neighbour.
    const uint32_t autreNumero = Actualite(un.Public, un.Personne + 1);
    // Another kind of public under the same number is someone else.
    const uint32_t autreGenre = Actualite(InternetPublic_Eleve, un.Personne);
    const uint32_t sien = Evenement(un.Public, un.Personne);
    // The inspector's case carries InvalideEx, meaning he is no resource: no mark is written, the
    // number stays 0 and the matching check is skipped below.
    const uint32_t marque = un.Ressource != InvalideEx ? Marque(un.Ressource, un.Personne) : 0;
    // Same number, other kind of resource. When responsible 5 is deleted, the mark of teacher 5
    // must stay.
    const uint32_t autreMarque = Marque(un.AutreRessource, un.Personne);
    const uint32_t publication =
        un.Ressource != InvalideEx ? Publication(un.Ressource, un.Personne) : 0;
    const uint32_t autrePublication = Publication(un.AutreRessource, un.Personne);
    // Without this a row that was never written would pass for one that was properly deleted. The
    // mark of the person himself is not in the list because 0 is a normal value for it in the
    // inspector's case.
    for (const uint32_t ligne : {sienne, autreNumero, autreGenre, sien, autreMarque})
      ASSERT_NE(ligne, 0u);
    // Each case goes through its own service here, so the checks below hold for three separate
    // deletions and not for one shared call.
    un.Supprimer();
    EXPECT_FALSE(Table<TXiInternetRelationActualitePublic>().ArticleExiste(sienne)) << un.Nom;
    EXPECT_TRUE(Table<TXiInternetRelationActualitePublic>().ArticleExiste(autreNumero)) << un.Nom;
    EXPECT_TRUE(Table<TXiInternetRelationActualitePublic>().ArticleExiste(autreGenre)) << un.Nom;
    // The event link must be gone where AvecEvenements is true, for the staff member and the
    // inspector, and still be there for the guardian.
    EXPECT_EQ(Table<TXiInternetRelationEvenementPublic>().ArticleExiste(sien), !un.AvecEvenements)
        << un.Nom;
    if (marque != 0)
      EXPECT_FALSE(Table<TXiModificationRessource>().ArticleExiste(marque)) << un.Nom;
    EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(autreMarque)) << un.Nom;
    if (publication != 0)
      EXPECT_FALSE(Table<TXiPublication>().ArticleExiste(publication)) << un.Nom;
    // As with the marks, the publication of another kind of resource under the same number is not
    // the person's and must stay.
    EXPECT_TRUE(Table<TXiPublication>().ArticleExiste(autrePublication)) << un.Nom;
  }
}

TEST_F(SuppressionsPersonnes, CeQuIlAEcritPasseALAdministrationEtSesVisasPartent) {
  uint32_t personnel = 0, autrePersonnel = 0, inspecteur = 0, autreInspecteur = 0;
  // Two persons of each kind are needed: one is deleted, the other shows that what colleagues of
  // the same kind have written is left alone.
  FPersonnels->Creer("MARTIN", "Paul", personnel);
  FPersonnels->Creer("DURAND", "Anne", autrePersonnel);
  FInspecteurs->Creer("BERNARD", "Louis", inspecteur);
  FInspecteurs->Creer("PETIT", "Marc", autreInspecteur);
  // The table copies the numbers filled in by the four creations above, so it has to come after
  // them.
  const struct {
    const char* Nom;
    TypeGenreIndividuAuteur Auteur;
    uint32_t Personne;
    uint32_t Autre;
    std::function<void()> Supprimer;
    bool AvecInfosDiverses;
  } cas[] = {
      {"staff", GIA_Personnel, personnel, autrePersonnel,
       [&] { FPersonnels->Supprimer(personnel); }, true},
      {"inspector", GIA_Inspecteur, inspecteur, autreInspecteur,
       [&] { FInspecteurs->Supprimer(inspecteur); }, false},
  };
  using TAuteur = std::pair<TypeGenreIndividuAuteur, uint32_t>;
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Nom);
    const uint32_t evenement = Ecrit<TXiInternetEvenement>(un.Auteur, un.Personne);
    const uint32_t autreEvenement = Ecrit<TXiInternetEvenement>(un.Auteur, un.Autre);
    // An inspector's news items are not handed over: he writes none here.
    const uint32_t info =
        un.AvecInfosDiverses ? Ecrit<TXiInternetInfosDiverses>(un.Auteur, un.Personne) : 0;
    const uint32_t visa = Ecrit<TXiVisaCahierDeTexte>(un.Auteur, un.Personne);
    const uint32_t autreVisa = Ecrit<TXiVisaCahierDeTexte>(un.Auteur, un.Autre);
    ASSERT_NE(evenement, 0u);
    ASSERT_NE(autreEvenement, 0u);
    // The news item must exist exactly when the case asks for one: a number other than 0 for the
    // staff member, 0 for the inspector.
    ASSERT_EQ(info != 0, un.AvecInfosDiverses);
    ASSERT_NE(visa, 0u);
    ASSERT_NE(autreVisa, 0u);
    // The test stops here if the deletion throws, since the authors read below would then say
    // nothing about the handover.
    ASSERT_NO_THROW(un.Supprimer());
    // The event outlives its author: it is signed by the administration with number 0, so it no
    // longer points at a person who is gone. Reading it back also proves that the row was not
    // deleted.
    EXPECT_EQ(Auteur<TXiInternetEvenement>(evenement), TAuteur(GIA_Administratif, 0));
    // The colleague's event keeps both its kind and its number, so the handover picks rows by
    // person and not merely by kind of author.
    EXPECT_EQ(Auteur<TXiInternetEvenement>(autreEvenement), TAuteur(un.Auteur, un.Autre));
    if (un.AvecInfosDiverses)
      EXPECT_EQ(Auteur<TXiInternetInfosDiverses>(info), TAuteur(GIA_Administratif, 0));
    // Visas are not handed over like the events: those of the deleted person disappear, and the
    // colleague's stay.
    EXPECT_FALSE(Table<TXiVisaCahierDeTexte>().ArticleExiste(visa));
    EXPECT_TRUE(Table<TXiVisaCahierDeTexte>().ArticleExiste(autreVisa));
  }
}

TEST_F(SuppressionsPersonnes, UnResponsableQuitteSesRencontresEtSesDisponibilites) {
  const uint32_t parent = Responsable("DUPONT", "1 rue des Lilas");
  // Same address but another name, so this is a second identity and the creation is accepted.
  const uint32_t autre = Responsable("DURAND", "1 rue des Lilas");
  const uint32_t disponibilite = Ligne<TXiDisponibiliteRencontre>([&](auto& ADisponibilite) {
    ADisponibilite.GenreElement = GR_Responsable;
    ADisponibilite.NumeroElement = parent;
  });
  // The kind of element is the same as above and only the number differs, so a deletion that
  // looked at the kind alone would take this row too.
  const uint32_t autreDisponibilite = Ligne<TXiDisponibiliteRencontre>([&](auto& ADisponibilite) {
    ADisponibilite.GenreElement = GR_Responsable;
    ADisponibilite.NumeroElement = autre;
  });
  // The empty filler leaves the meeting with its default values. Only its number is needed, for
  // the two links below that make it a shared one.
  const uint32_t partagee = Ligne<TXiRencontre>([](auto&) {});
  const uint32_t sienne = Ligne<TXiRelationRencontreResponsable>([&](auto& ALien) {
    ALien.NumeroRencontre = partagee;
    ALien.NumeroResponsable = parent;
  });
  const uint32_t celleDeLAutre = Ligne<TXiRelationRencontreResponsable>([&](auto& ALien) {
    ALien.NumeroRencontre = partagee;
    ALien.NumeroResponsable = autre;
  });
  // One call has to reach both the availabilities and the meeting links; the checks that follow
  // take the rows in pairs, his own gone and the other's kept.
  Responsables->Supprimer(parent);
  EXPECT_FALSE(Table<TXiDisponibiliteRencontre>().ArticleExiste(disponibilite));
  EXPECT_TRUE(Table<TXiDisponibiliteRencontre>().ArticleExiste(autreDisponibilite));
  EXPECT_FALSE(Table<TXiRelationRencontreResponsable>().ArticleExiste(sienne));
  EXPECT_TRUE(Table<TXiRelationRencontreResponsable>().ArticleExiste(celleDeLAutre));
  // The meeting itself stays because the other responsible is still linked to it. This case says
  // nothing of a meeting whose only responsible is deleted.
  EXPECT_TRUE(Table<TXiRencontre>().ArticleExiste(partagee));
}

}  // namespace
}  // namespace calvane
