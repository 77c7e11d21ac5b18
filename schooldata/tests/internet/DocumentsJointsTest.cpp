/*
 * Checks documents attached to pupils and to the establishment, and the link tables that tie them
 * to school-life events, news items and agenda events. Documents and links go through their
 * tables' own Creer, so uniqueness and reference checks apply to them. The surrounding pupils,
 * teachers, late arrivals, punishments, news and agenda events are inserted unchecked, just to
 * give the links something to point at. Each test starts from a new base held by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Rows of the other tables are made without the checks of the services,
// each under an identity of its own.
class DocumentsJoints : public ::testing::Test {
 protected:
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // X has to be named by the caller, while T is deduced from the row passed by value.
  template <class X, class T>
  uint32_t Ligne(T ALigne) {
    return essai::CreerSansControle(Table<X>(), ALigne);
  }
  uint32_t Professeur(const char* ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    return Ligne<TXiProfesseur>(professeur);
  }
  // An AIdent of 0 means that any identity will do. Otherwise the qualified call runs TCustomXi's
  // own Creer, not a version from TXiEleve, so the row goes in with the Ident chosen by the test.
  uint32_t Eleve(const char* ANom, uint32_t AIdent = 0) {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Nom = ANom;
    if (AIdent == 0) return Ligne<TXiEleve>(eleve);
    eleve.Ident = AIdent;
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  // Uses the table's checked Creer, so a duplicate label or a missing owner throws from here and
  // the tests can expect it. By default the document is administrative with owner 0.
  uint32_t Document(uint32_t AEleve, const char* ALibelle,
                    TypeGenreProprietaireDocJointEleve AGenre = GPDJE_Administratif,
                    uint32_t AProprietaire = 0) {
    TypeDocJointEleve document = Table<TXiDocJointEleve>().NouvelArticle();
    document.NumeroEleve = AEleve;
    document.LienExterne.LibellePublie = ALibelle;
    document.GenreProprietaire = AGenre;
    document.NumeroProprietaire = AProprietaire;
    return Table<TXiDocJointEleve>().Creer(document);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
};

TEST_F(DocumentsJoints, APupilsDocumentFolderIsItsIdentAndABackslash) {
  auto& documents = Table<TXiDocJointEleve>();
  const uint32_t eleve = Eleve("MARTIN", 1234);
  // The folder comes from the Ident 1234 and not from the row number held in eleve. The literal
  // ends in one backslash once its escape is read.
  EXPECT_EQ(documents.RepertoireEleve(eleve), "1234\\");
  // A try block is used instead of EXPECT_THROW because the message is checked as well as the
  // type. ADD_FAILURE is reached if nothing was thrown.
  try {
    documents.RepertoireEleve(eleve + 40);
    ADD_FAILURE() << "un élève absent n'a pas de répertoire";
  } catch (const EExceptionArticleInexistant& AErreur) {
    EXPECT_NE(std::string(AErreur.what()).find("Article inexistant"), std::string::npos);
  }
  EXPECT_EQ(TXiDocJointEtablissement::RepertoireEtablissement(), "");
}

TEST_F(DocumentsJoints, APupilsDocumentsHaveDistinctLabelsAndALiveOwner) {
  const uint32_t martin = Eleve("MARTIN");
  const uint32_t durand = Eleve("DURAND");
  const uint32_t professeur = Professeur("LEROY");
  const uint32_t bulletin = Document(martin, "Bulletin");
  // The same label is accepted for another pupil and refused for the same one: uniqueness is per
  // pupil.
  EXPECT_NE(Document(durand, "Bulletin"), 0u);
  EXPECT_ANY_THROW(Document(martin, "Bulletin"));
  // Owner 0 is accepted even with the teacher kind, but a nonzero owner must exist: professeur +
  // 40 is refused.
  const uint32_t sansProprietaire = Document(martin, "Attestation", GPDJE_Professeur, 0);
  const uint32_t duProfesseur = Document(martin, "Devoir", GPDJE_Professeur, professeur);
  EXPECT_THROW(Document(martin, "Copie", GPDJE_Professeur, professeur + 40),
               EExceptionReferencementInvalide);
  auto& documents = Table<TXiDocJointEleve>();
  // Creation order was Bulletin, Attestation, Devoir, while the expected list runs Attestation,
  // Bulletin, Devoir, which is label order. It also shows that the refused duplicate and "Copie"
  // left no row behind.
  EXPECT_EQ(documents.DocumentsDEleve(martin), (Numeros{sansProprietaire, bulletin, duProfesseur}));
  EXPECT_EQ(documents.DocumentsDeProprietaire(GPDJE_Professeur, professeur), Numeros{duProfesseur});

  auto& etablissement = Table<TXiDocJointEtablissement>();
  TypeDocJointEtablissement reglement{};
  reglement.LienExterne.LibellePublie = "Règlement";
  etablissement.Creer(reglement);
  // Establishment documents have no pupil to separate them, so the same label cannot be used twice
  // in that table.
  EXPECT_ANY_THROW(etablissement.Creer(reglement));
}

TEST_F(DocumentsJoints, ADocumentsLinksToEventsAreOrderedByKindThenEvent) {
  const uint32_t eleve = Eleve("MARTIN");
  const uint32_t document = Document(eleve, "Justificatif");
  const uint32_t autre = Document(eleve, "Photo");
  TypeRetard retard = Table<TXiRetard>().NouvelArticle();
  retard.NumeroEleve = eleve;
  // The two late arrivals are given different places, 3 and 9, so that they are distinct events of
  // one pupil.
  retard.Place = 3;
  const uint32_t retard1 = Ligne<TXiRetard>(retard);
  retard.Place = 9;
  const uint32_t retard2 = Ligne<TXiRetard>(retard);
  const uint32_t punition = Ligne<TXiPunition>(Table<TXiPunition>().NouvelArticle());
  // The links below need real events: a 0 here would make later failures misleading, so the test
  // stops at once.
  ASSERT_NE(retard2, 0u);
  ASSERT_NE(punition, 0u);
  auto& liens = Table<TXiRelationDocJointEleveEvenementVS>();
  // The leading 0 is the new link's own first field; the three parameters that follow form the key
  // under test.
  const auto lier = [&](uint32_t ADocument, TypeGenreEvenementVS AGenre, uint32_t AEvenement) {
    return liens.Creer(TypeRelationDocJointEleveEvenementVS{0, ADocument, AGenre, AEvenement});
  };
  // Links are created as late arrival 2, punishment, late arrival 1, so creation order cannot pass
  // for the expected order: punishment first, then the late arrivals by event number.
  const uint32_t surRetard2 = lier(document, GEVS_Retard, retard2);
  const uint32_t surPunition = lier(document, GEVS_Punition, punition);
  const uint32_t surRetard1 = lier(document, GEVS_Retard, retard1);
  const uint32_t autreSurRetard1 = lier(autre, GEVS_Retard, retard1);
  // This repeats the triple of surRetard1. The earlier call with autre passed because the document
  // differs, although kind and event were the same.
  EXPECT_ANY_THROW(lier(document, GEVS_Retard, retard1));
  EXPECT_THROW(lier(document, GEVS_Retard, retard2 + 40), EExceptionReferencementInvalide);
  EXPECT_EQ(liens.RelationsDeDocument(document), (Numeros{surPunition, surRetard1, surRetard2}));
  EXPECT_EQ(liens.RelationsDeDocumentEtGenre(document, GEVS_Retard),
            (Numeros{surRetard1, surRetard2}));
  // Read from the event's side, the links of both documents come back, the document created first
  // leading.
  EXPECT_EQ(liens.RelationsDEvenement(GEVS_Retard, retard1),
            (Numeros{surRetard1, autreSurRetard1}));
  EXPECT_EQ(liens.ChercherRelation(autre, GEVS_Retard, retard1), autreSurRetard1);
  // The punishment is linked to the other document, so the search must match document, kind and
  // event together and returns 0 when no link does.
  EXPECT_EQ(liens.ChercherRelation(autre, GEVS_Punition, punition), 0u);
}

TEST_F(DocumentsJoints, EstablishmentDocumentsAreLinkedToNewsAndEvents) {
  auto& documents = Table<TXiDocJointEtablissement>();
  TypeDocJointEtablissement document{};
  document.LienExterne.LibellePublie = "Menu";
  const uint32_t menu = documents.Creer(document);
  document.LienExterne.LibellePublie = "Calendrier";
  const uint32_t calendrier = documents.Creer(document);
  TypeInternetInfosDiverses info = Table<TXiInternetInfosDiverses>().NouvelArticle();
  const uint32_t actualite = Ligne<TXiInternetInfosDiverses>(info);
  // The same info is reused for a second news item that stays without documents, to check the
  // empty result.
  const uint32_t sansDocument = Ligne<TXiInternetInfosDiverses>(info);
  TypeInternetEvenement fete = Table<TXiInternetEvenement>().NouvelArticle();
  const uint32_t evenement = Ligne<TXiInternetEvenement>(fete);

  auto& actualites = Table<TXiInternetRelationActualiteDocJointEtablissement>();
  // Calendrier was created after Menu but is linked first. The expected list starts with its link,
  // so it does not follow document numbers.
  const uint32_t lienCalendrier = actualites.Creer(
      TypeInternetRelationActualiteDocJointEtablissement{0, calendrier, actualite});
  const uint32_t lienMenu =
      actualites.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, menu, actualite});
  EXPECT_ANY_THROW(
      actualites.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, menu, actualite}));
  EXPECT_EQ(actualites.RelationsDActualite(actualite), (Numeros{lienCalendrier, lienMenu}));
  EXPECT_TRUE(actualites.RelationsDActualite(sansDocument).empty());
  EXPECT_EQ(actualites.RelationsDeDocument(menu), Numeros{lienMenu});
  EXPECT_EQ(actualites.ChercherRelation(menu, actualite), lienMenu);
  EXPECT_EQ(actualites.ChercherRelation(menu, sansDocument), 0u);

  auto& evenements = Table<TXiInternetRelationEvenementDocJointEtablissement>();
  const uint32_t lienFete =
      evenements.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, menu, evenement});
  // A missing event is refused by type of exception, which tells a bad reference apart from a
  // duplicate link.
  EXPECT_THROW(
      evenements.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, menu, evenement + 40}),
      EExceptionReferencementInvalide);
  EXPECT_EQ(evenements.RelationsDEvenement(evenement), Numeros{lienFete});
  // This document is linked to a news item but to no agenda event: the two link tables are
  // independent.
  EXPECT_EQ(evenements.RelationsDeDocument(calendrier), Numeros{});
  EXPECT_EQ(evenements.ChercherRelation(menu, evenement), lienFete);
}

}  // namespace
}  // namespace calvane
