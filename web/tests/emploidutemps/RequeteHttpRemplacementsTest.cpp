// The replacements page of the parents' space: the pupil's lessons cancelled while a teacher
// was absent, what replaced them and the totals.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa PETIT (row 1, parent 20's) is in class 3A, which has two hours of mathematics with DUPONT
// on Tuesdays from 11h00 (week places 13 and 14). In week 15 DUPONT is absent on Tuesday and
// the lesson is cancelled.
class RequeteHttpRemplacementsTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpRemplacementsTest() {
    // The program's duration tool writes the durations.
    TSingletonDictionnaireExtensions::Ajouter<IOutilDuree>(FOutilDuree);
    FEleve = Eleve("PETIT", "Léa");
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = FEleve;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    FMatiere = Matiere("MATHEMATIQUES");
    const uint32_t dupont = Professeur("DUPONT", "Jean");
    FCours = Cours(13, FMatiere);
    TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(FCours);
    ligne.Duree = 2;
    TableDeBase<TXiCours>(*FBase).Modifier(FCours, ligne);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    Lien(FCours, TypeGenreRessource::Professeur, dupont);
    TypeAnnulationCours annulation;
    annulation.NumeroCours = FCours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation.AjouterSemaine(15);
    TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
    auto& absences = TableDeBase<TXiAbsenceRessource>(*FBase);
    auto& motifs = TableDeBase<TXiMotifAbsenceRessource>(*FBase);
    TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
    motif.Libelle = "Formation";
    TypeAbsenceRessource absence = absences.NouvelArticle();
    absence.NumeroMotif = motifs.Creer(motif);
    absence.GenreRessource = TypeGenreRessource::Professeur;
    absence.NumeroRessource = dupont;
    // Tuesday of week 15, every slot (seven-day weeks of ten places).
    absence.PlaceDebut = 14 * 70 + 10;
    absence.PlaceFin = 14 * 70 + 19;
    absences.Creer(absence);
  }

  ~RequeteHttpRemplacementsTest() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
  }

  // A one-slot lesson given in the lesson's place in week 15, with that status.
  void Substitut(TypeStatutCours AStatut) {
    const uint32_t substitut = Cours(13, FMatiere);
    TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(substitut);
    ligne.StatutCours = AStatut;
    ligne.DomaineCours.Vider();
    ligne.DomaineCours.AjouterSemaine(15);
    TableDeBase<TXiCours>(*FBase).Modifier(substitut, ligne);
    Lien(substitut, TypeGenreRessource::Classe, FClasseA);
    TypeRelationCoursSubstitut relation;
    relation.NumeroCoursNormal = FCours;
    relation.NumeroCoursSubstitut = substitut;
    relation.Domaine.AjouterSemaine(15);
    TableDeBase<TXiRelationCoursSubstitut>(*FBase).Creer(relation);
  }
  void AfficherNonRemplace(bool AValeur) {
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    const auto categorie = [&](uint32_t APere, const std::string& ANom, uint32_t AIndice) {
      if (const uint32_t ident = publication.IdentCategorie(APere, ANom, AIndice)) return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANom;
      noeud.Indice = AIndice;
      return publication.IdentDeNumero(publication.Creer(noeud));
    };
    TypePublicationSurInternet variable;
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet",
                                   static_cast<uint32_t>(O::Onglet_Remplacements));
    variable.Nom = "AfficherNonRemplace";
    variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    variable.Valeur = AValeur ? "true" : "false";
    publication.Creer(variable);
  }
  // The reply's XML for the grid of week 15.
  std::string Remplacements() {
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_Remplacements});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_Remplacements, {}, {{"N", std::to_string(FEleve)}, {"G", 4}});
    donnees["xml"] =
        R"(<PageRemplacements><Affichage G="0"/><NumeroSemaine>15</NumeroSemaine></PageRemplacements>)";
    const auto appel = FRegistre.AppelWeb(*session, "PageRemplacements", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }
  // One place of the grid is an hour.
  static std::string Duree(uint32_t APlaces) { return std::to_string(APlaces) + "h00"; }
  // A text element of the reply.
  static std::string Texte(const std::string& ANom, const std::string& AValeur) {
    return "<" + ANom + R"( T="3">)" + AValeur + "</" + ANom + ">";
  }
  static size_t Compter(const std::string& ATexte, const std::string& AMotif) {
    size_t nombre = 0;
    for (size_t position = ATexte.find(AMotif); position != std::string::npos;
         position = ATexte.find(AMotif, position + 1))
      ++nombre;
    return nombre;
  }

  TRef<TOutilDuree> FOutilDuree = Creer<TOutilDuree>();
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEleve = 0;
  uint32_t FMatiere = 0;
  uint32_t FCours = 0;
};

TEST_F(RequeteHttpRemplacementsTest, ALessonNotReplacedShowsOnlyWhenTheSchoolShowsThem) {
  AfficherNonRemplace(false);
  std::string xml = Remplacements();
  EXPECT_EQ(Compter(xml, "<Cours"), 0u) << xml;
  EXPECT_EQ(Compter(xml, "DureeNonAssuree"), 0u) << xml;
  EXPECT_NE(xml.find(Texte("DureeRemplacee", Duree(0))), std::string::npos) << xml;
}

TEST_F(RequeteHttpRemplacementsTest, ALessonNotReplacedCountsItsWholeLengthWhenShown) {
  AfficherNonRemplace(true);
  const std::string xml = Remplacements();
  EXPECT_EQ(Compter(xml, "<Cours"), 1u) << xml;
  EXPECT_EQ(Compter(xml, Texte("DureeNonAssuree", Duree(2))), 2u) << xml;
  EXPECT_NE(xml.find("MATHEMATIQUES"), std::string::npos) << xml;
  EXPECT_NE(xml.find("DUPONT"), std::string::npos) << xml;
}

// Of two lessons given in its place only the replacement gives time back; the supervision is
// shown under it but counts for nothing.
TEST_F(RequeteHttpRemplacementsTest, OfTwoSubstitutesOnlyTheReplacementCounts) {
  Substitut(EnseignementRemplacement);
  Substitut(EnseignementPermanence);
  for (const bool avecNonRemplace : {false, true}) {
    AfficherNonRemplace(avecNonRemplace);
    const std::string xml = Remplacements();
    // The cancelled lesson and, under it, both substitutes.
    EXPECT_EQ(Compter(xml, "<Cours"), 3u) << xml;
    EXPECT_NE(xml.find(Texte("DureeRemplacee", Duree(1))), std::string::npos) << xml;
    EXPECT_EQ(Compter(xml, Texte("DureeNonAssuree", Duree(1))), avecNonRemplace ? 2u : 0u) << xml;
    TableDeBase<TXiPublicationSurInternet>(*FBase).Vider();
  }
}

}  // namespace
}  // namespace calvane
