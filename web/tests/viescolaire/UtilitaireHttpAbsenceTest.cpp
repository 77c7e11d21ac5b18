#include <gtest/gtest.h>

#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {
namespace {

// A year from Monday 1 September 2025, twenty half-hour places a day from 8:00.
class UtilitaireHttpAbsenceTest : public ::testing::Test {
 protected:
  UtilitaireHttpAbsenceTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 20;
    defaut.PlacesParSequence = 1;
    grille.InitialiserDepuis(defaut);
    auto& horaires = TableDeBase<TXiLibelleHoraire>(*FBase);
    for (uint32_t place = 0; place < 20; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire =
            (8 * 60 + place * 30 + (position == TypePositionPlage::H_Fin ? 30 : 0)) / 1440.0;
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& objets = TableDeBase<TXiObjetDossier>(*FBase);
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Bavardage";
    FObjet = objets.Creer(objet);
    FRacine = FDocument.Noeud().CreerElement("Eleve");
    FDocument.SetElementDocument(FRacine);
  }

  uint32_t Punition(uint32_t APlace, uint32_t ADuree, const char* ACommentaire) {
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.PlaceDemandee = APlace;
    punition.DureePunition = ADuree;
    punition.NumeroObjetDossier = FObjet;
    punition.CommentaireDemande = ACommentaire;
    punition.PublicationWeb = true;
    return punitions.Creer(punition);
  }
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<Eleve");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  template <class X>
  std::string Ident(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee);
  TRef<TUtilitaireHttpAbsence> FAbsences =
      Creer<TUtilitaireHttpAbsence>(*FBase, *FDivers, FXmlDonnee);
  TDocumentXml FDocument;
  TNoeudXml FRacine;
  uint32_t FObjet = 0;
};

TEST_F(UtilitaireHttpAbsenceTest, ExclusionCoversItsRequestedPlaces) {
  // Tuesday, places 22 and 23: 9:00 to 10:00.
  const uint32_t punition = Punition(22, 2, "Sorti du cours");
  ASSERT_TRUE(FAbsences->AjouterExclusion(FRacine, punition));
  EXPECT_EQ(Reponse(), "<Eleve><Absence G=\"15\" N=\"" + Ident<TXiPunition>(punition) +
                           "\">"
                           "<PlaceDebut T=\"1\">22</PlaceDebut><PlaceFin T=\"1\">23</PlaceFin>"
                           "<Motif N=\"" +
                           Ident<TXiObjetDossier>(FObjet) +
                           "\" L=\"Bavardage\"/>"
                           "<Commentaire T=\"3\">Sorti du cours</Commentaire>"
                           "<EstPubliee T=\"2\">true</EstPubliee>"
                           "<DateDebut T=\"7\">02/09/2025 09:00:00</DateDebut>"
                           "<DateFin T=\"7\">02/09/2025 10:00:00</DateFin>"
                           "</Absence></Eleve>");
}

TEST_F(UtilitaireHttpAbsenceTest, ExclusionWithoutDurationStaysOnItsPlace) {
  // No circumstance nor comment: neither child.
  const uint32_t punition = Punition(2, 0, "");
  FAbsences->AjouterExclusion(FRacine, punition);
  const std::string reponse = Reponse();
  EXPECT_NE(reponse.find("<PlaceDebut T=\"1\">2</PlaceDebut><PlaceFin T=\"1\">2</PlaceFin>"),
            std::string::npos)
      << reponse;
  EXPECT_NE(reponse.find("<DateDebut T=\"7\">01/09/2025 09:00:00</DateDebut>"
                         "<DateFin T=\"7\">01/09/2025 09:30:00</DateFin>"),
            std::string::npos)
      << reponse;
  EXPECT_EQ(reponse.find("Commentaire"), std::string::npos);
  EXPECT_EQ(reponse.find("Circonstance"), std::string::npos);
}

TEST_F(UtilitaireHttpAbsenceTest, MissingPunishmentWritesNothing) {
  EXPECT_FALSE(FAbsences->AjouterExclusion(FRacine, 0));
  EXPECT_FALSE(FAbsences->AjouterExclusion(FRacine, 404));
  EXPECT_EQ(Reponse(), "<Eleve/>");
}

TEST_F(UtilitaireHttpAbsenceTest, EachColumnMarksItsOwnEventElement) {
  // Two event elements under one pupil: locking the second leaves the first editable.
  const TNoeudXml exclusion = FAbsences->AjouterExclusion(FRacine, Punition(22, 1, ""));
  const TNoeudXml autre = FAbsences->AjouterExclusion(FRacine, Punition(24, 1, ""));
  TUtilitaireHttpAbsence::MarquerVerrou(exclusion, false);
  TUtilitaireHttpAbsence::MarquerVerrou(autre, true);
  EXPECT_FALSE(exclusion.AttributPresent("A"));
  EXPECT_EQ(autre.Attribut("A"), "1");
}

}  // namespace
}  // namespace calvane
