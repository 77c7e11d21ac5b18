#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <set>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CahierDetacheDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/RattachementCDTDemoEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// DUPONT's entry detached from its lesson, and one of his lessons with a week it is taught in
// and one it is not.
class RattachementCDTDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    // A fresh one for each case: the kept base's other cases may have detached entries of
    // their own.
    auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
    std::set<uint32_t> avant;
    for (const uint32_t numero : cahiers) avant.insert(numero);
    AjouterCahierDetacheDemo(*FBase);
    for (const uint32_t numero : cahiers)
      if (!avant.count(numero)) FCahier = numero;
    ASSERT_NE(FCahier, 0u);
    FDupont = essai::ProfesseurDupontDemo(*FBase);
    // His first lesson and week whose homework book may be written: the other cases of the kept
    // base may have moved the year's weeks.
    auto* requetes = FBase->Requetes<TRequetesCahierDeTexte>();
    ASSERT_NE(requetes, nullptr);
    auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
    for (const uint32_t lien : liens) {
      const TypeRelationCoursRessource& ligne = liens.Donnees(lien);
      if (ligne.GenreRessource != Professeur || ligne.NumeroRessource != FDupont || FCours != 0)
        continue;
      const TypeDomaine& semaines =
          TableDeBase<TXiCours>(*FBase).Donnees(ligne.NumeroCours).DomaineCours;
      for (int32_t semaine = 1; semaine <= 62 && FSemaine == 0; ++semaine)
        if (semaines.Contient(semaine) &&
            requetes->EstCoursSaisissable(ligne.NumeroCours, semaine, true))
          FSemaine = semaine;
      if (FSemaine == 0) continue;
      FCours = ligne.NumeroCours;
      for (int32_t semaine = 1; semaine <= 62 && FSemaineSansCours == 0; ++semaine)
        if (!semaines.Contient(semaine)) FSemaineSansCours = semaine;
    }
    ASSERT_NE(FCours, 0u);
  }
  // The entry names its rows by their identities, as the web server writes them; a row the base
  // lacks by one no row has.
  boost::json::object Saisie(int64_t AGenre, uint32_t ACahier, uint32_t ACours,
                             int32_t ASemaine) const {
    const auto ident = [](const TXiClientServeur_& ATable, uint32_t ANumero) {
      return std::to_string(ATable.ArticleExiste(ANumero) ? ATable.IdentDeNumero(ANumero)
                                                          : ANumero);
    };
    return essai::SaisieEnClair(
        FDupont, AGenre,
        boost::json::object{
            {"CahierDeTextes",
             boost::json::object{{"N", ident(TableDeBase<TXiCahierDeTexte>(*FBase), ACahier)}}},
            {"Cours", boost::json::object{{"N", ident(TableDeBase<TXiCours>(*FBase), ACours)}}},
            {"NumeroSemaine", ASemaine}});
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FCahier = 0, FDupont = 0, FCours = 0;
  int32_t FSemaine = 0, FSemaineSansCours = 0;
};

// Before anything changes, what the entry does not allow is refused: the detached entry stays
// detached.
TEST_F(RattachementCDTDemo, WhatTheTeacherMayNotDoLeavesTheEntryDetached) {
  uint32_t attache = 0;
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
  for (const uint32_t numero : cahiers)
    if (cahiers.Donnees(numero).NumeroDetachementCDT == 0 && cahiers.Donnees(numero).NumeroCours)
      attache = numero;
  struct TCas {
    const char* Nom;
    boost::json::object Saisie;
  };
  const TCas cas[] = {
      {"pas un professeur", Saisie(KGenrePersonnel, FCahier, FCours, FSemaine)},
      {"semaine sans le cours", Saisie(KGenreEnseignant, FCahier, FCours, FSemaineSansCours)},
      {"semaine hors de l'année", Saisie(KGenreEnseignant, FCahier, FCours, 63)},
      {"cours inconnu", Saisie(KGenreEnseignant, FCahier, 999999, FSemaine)},
      {"cahier inconnu", Saisie(KGenreEnseignant, 999999, FCours, FSemaine)},
  };
  for (const TCas& un : cas) {
    SCOPED_TRACE(un.Nom);
    EXPECT_FALSE(AppliquerRattachementCDTDemo(un.Saisie).has_value());
    EXPECT_NE(cahiers.Donnees(FCahier).NumeroDetachementCDT, 0u);
  }
  if (attache != 0) {
    SCOPED_TRACE("cahier déjà rattaché");
    EXPECT_FALSE(AppliquerRattachementCDTDemo(Saisie(KGenreEnseignant, attache, FCours, FSemaine)));
  }
}

// Attached to his lesson in a week it is taught: the entry (or the lesson's entry of that week
// it joins) holds its content and is no longer detached, and the clients learn it.
TEST_F(RattachementCDTDemo, TheDetachedEntryJoinsTheLessonOfThatWeek) {
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
  const uint32_t detachement = cahiers.Donnees(FCahier).NumeroDetachementCDT;
  const auto commandes =
      AppliquerRattachementCDTDemo(Saisie(KGenreEnseignant, FCahier, FCours, FSemaine));
  ASSERT_TRUE(commandes.has_value())
      << "DEBUG " << FCahier << " " << FCours << " " << FSemaine << " "
      << cahiers.Donnees(FCahier).NumeroDetachementCDT << " " << FDupont << " "
      << TableDeBase<TXiCours>(*FBase).Donnees(FCours).DomaineCours.Contient(FSemaine)
      << " cours existe " << TableDeBase<TXiCours>(*FBase).ArticleExiste(FCours);
  EXPECT_FALSE(commandes->empty());
  const uint32_t cahier = cahiers.CahierDeCoursEtSemaine(FCours, FSemaine);
  ASSERT_NE(cahier, 0u);
  EXPECT_EQ(cahiers.Donnees(cahier).NumeroDetachementCDT, 0u);
  // Its detachment is let go of: gone, unless an entry of another case still holds it.
  bool tenu = false;
  for (const uint32_t numero : cahiers)
    tenu = tenu || cahiers.Donnees(numero).NumeroDetachementCDT == detachement;
  EXPECT_EQ(TableDeBase<TXiDetachementCDT>(*FBase).ArticleExiste(detachement), tenu);
  std::string titres;
  auto& elements = TableDeBase<TXiRelationCahierDeTexteElement>(*FBase);
  for (const uint32_t contenu : elements.ElementsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours))
    titres += TableDeBase<TXiContenuDeCours>(*FBase).Donnees(contenu).Titre + ";";
  EXPECT_NE(titres.find("Les fractions (suite)"), std::string::npos) << titres;
}

}  // namespace
}  // namespace calvane
