#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/tests/WebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

class UtilitaireDiversTest : public ::testing::Test {
 protected:
  // A call of the space by user 12 (ident 3412), with the given request root.
  std::unique_ptr<TParametresHttpConsultation> Appel(TypeGenreEspace AEspace,
                                                     const boost::json::object& ARacine) {
    FSession = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                                TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                                TRef<ICryptageXml>(), nullptr, FHorloge);
    FSession->FNumeroUtilisateur = 12;
    FSession->FIdentUtilisateur = 3412;
    return std::make_unique<TParametresHttpConsultation>(*FSession, "Requete", ARacine, nullptr,
                                                         FReponse, nullptr, nullptr, FHorloge);
  }

  THorlogeWebEssai FHorloge;
  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TRef<TParametresHttpSessionMrv> FSession;
  boost::json::object FReponse;
};

TEST_F(UtilitaireDiversTest, SansSignatureRienNeChange) {
  auto appel = Appel(Espace_Eleve, {});
  EXPECT_TRUE(FDivers->LireSignature(*appel));
  EXPECT_EQ(appel->Onglet, 0);
  EXPECT_EQ(appel->NumeroMembre, 0u);
}

TEST_F(UtilitaireDiversTest, MembreEtOngletSelonLEspace) {
  struct Cas {
    TypeGenreEspace Espace;
    int64_t Onglet;
    uint32_t Membre;
    uint8_t GenreMembre;
    int32_t OngletAttendu;
  };
  // The signature names pupil 7 as the member.
  const Cas cas[] = {
      {Espace_Parent, 16, 7, 4, 16},     {Mobile_Parent, 97, 7, 4, 97},
      {Espace_Entreprise, 98, 7, 4, 0},  {Espace_Eleve, 16, 12, 4, 16},
      {Espace_Professeur, -1, 12, 3, 0}, {Espace_Etablissement, 300, 12, 34, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Espace));
    boost::json::object racine{
        {"_Signature_", {{"membre", {{"N", 7}, {"G", 4}}}, {"onglet", c.Onglet}}}};
    auto appel = Appel(c.Espace, racine);
    EXPECT_TRUE(FDivers->LireSignature(*appel));
    EXPECT_EQ(appel->NumeroMembre, c.Membre);
    EXPECT_EQ(appel->GenreMembre, c.GenreMembre);
    EXPECT_EQ(appel->Onglet, c.OngletAttendu);
  }
  // A parent's call without a readable member: none.
  auto appel = Appel(Espace_Parent, {{"_Signature_", {{"onglet", 16}}}});
  EXPECT_TRUE(FDivers->LireSignature(*appel));
  EXPECT_EQ(appel->NumeroMembre, 0u);
  EXPECT_EQ(appel->GenreMembre, 0);
}

TEST_F(UtilitaireDiversTest, ExceptionsDevenantUneErreurDeLaReponse) {
  struct Cas {
    std::function<void()> Lever;
    bool Traitee;
    const char* Message;
    const char* Classe;
  };
  const Cas cas[] = {
      {[] { throw EExceptionSecuriteHttpExpiration("expirée"); }, false, nullptr, nullptr},
      {[] { throw EExceptionCryptageDechiffrement("illisible"); }, false, nullptr, nullptr},
      {[] { throw EExceptionSecuriteHttp("refus"); }, true,
       "Vos droits sont insuffisants pour effectuer cette opération.", "EExceptionSecuriteHttp"},
      {[] { throw EExceptionConsultationHttpAvecMessage("Cours inconnu"); }, true, "Cours inconnu",
       "EExceptionConsultationHttpAvecMessage"},
      {[] { throw EListError("indice"); }, true, nullptr, "EListError"},
  };
  for (const Cas& c : cas) {
    FReponse.clear();
    FExceptions->Lignes.clear();
    auto appel = Appel(Espace_Professeur, {});
    bool traitee = false;
    try {
      c.Lever();
    } catch (const std::exception& exception) {
      traitee = FDivers->TraiterException(exception, *appel);
    }
    EXPECT_EQ(traitee, c.Traitee) << (c.Classe ? c.Classe : "session");
    const boost::json::object& signature = appel->FJSONSignatureReponse;
    if (!c.Traitee) {
      EXPECT_TRUE(signature.empty());
      EXPECT_TRUE(FExceptions->Lignes.empty());
      continue;
    }
    EXPECT_EQ(signature.at("Erreur"), true);
    if (c.Message)
      EXPECT_EQ(signature.at("MessageErreur"), c.Message);
    else
      EXPECT_FALSE(signature.contains("MessageErreur"));
    ASSERT_EQ(FExceptions->Lignes.size(), 1u);
    const std::string& ligne = FExceptions->Lignes[0];
    EXPECT_EQ(ligne.rfind("[TUtilitaireDivers] " + std::string(c.Classe) + " - ", 0), 0u) << ligne;
    EXPECT_NE(ligne.find(" - Espace_Professeur - 3412"), std::string::npos) << ligne;
  }
}

TEST_F(UtilitaireDiversTest, PlaceCouranteDansLaSemaine) {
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
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                    EncoderDate(2026, 7, 3), true);
  // Now is 9:10: the third place of the day.
  FHorloge.Avancer((9 * 60 + 10) * 60.0 -
                   (FHorloge.Maintenant() - std::floor(FHorloge.Maintenant())) * 86400.0);
  EXPECT_EQ(FDivers->GetPlaceCourante(EncoderDate(2025, 9, 2)), 22);
  EXPECT_EQ(FDivers->GetPlaceCourante(EncoderDate(2025, 9, 1)), 2);
  EXPECT_EQ(FDivers->GetPlaceCourante(EncoderDate(2025, 8, 20)), 0);
}

TEST_F(UtilitaireDiversTest, FeriesQuiRencontrentLaPeriode) {
  auto& jours = TableDeBase<TXiJourFerie>(*FBase);
  auto jour = [&](TDateTime ADebut, TDateTime AFin, const char* ALibelle) {
    return jours.Creer(TypeJourFerie{0, ADebut, AFin, ALibelle});
  };
  // Created out of date order: the list follows the start dates.
  const uint32_t paques = jour(EncoderDate(2026, 4, 6), EncoderDate(2026, 4, 6), "Pâques");
  jour(EncoderDate(2025, 12, 20), EncoderDate(2026, 1, 4), "Noël");
  const uint32_t hiver = jour(EncoderDate(2026, 2, 14), EncoderDate(2026, 3, 1), "Hiver");
  jour(EncoderDate(2026, 4, 7), EncoderDate(2026, 4, 19), "Printemps");
  boost::json::object parametres{{"DateDebut", {{"_T", 7}, {"V", "01/03/2026 08:30:00"}}},
                                 {"DateFin", {{"_T", 7}, {"V", "06/04/2026"}}}};
  boost::json::object reponse;
  FDivers->AjouterFeries(reponse, &parametres);
  const auto ident = [&](uint32_t ANumero) { return std::to_string(jours.IdentDeNumero(ANumero)); };
  const auto attendu = boost::json::parse(
      R"({"PremiereDate":{"_T":7,"V":"01/03/2026 08:30:00"},"DerniereDate":{"_T":7,"V":"06/04/2026"},
          "Ferie":[{"L":"Hiver","N":")" +
      ident(hiver) +
      R"(","DateDebut":{"_T":7,"V":"14/02/2026"},"DateFin":{"_T":7,"V":"01/03/2026"}},
                   {"L":"Pâques","N":")" +
      ident(paques) +
      R"(","DateDebut":{"_T":7,"V":"06/04/2026"},"DateFin":{"_T":7,"V":"06/04/2026"}}]})");
  EXPECT_EQ(boost::json::value(reponse), attendu) << boost::json::serialize(reponse);
}

TEST_F(UtilitaireDiversTest, MentionsCommencentParAucune) {
  boost::json::object vide;
  FDivers->AjouterMentions(vide);
  EXPECT_EQ(boost::json::value(vide), boost::json::parse(R"({"Mentions":[{"L":"Aucune"}]})"))
      << boost::json::serialize(vide);
  auto& mentions = TableDeBase<TXiMention>(*FBase);
  const uint32_t bien = mentions.Creer(TypeMention{0, "Bien", OCMent_Utilisateur});
  const uint32_t tresBien = mentions.Creer(TypeMention{0, "Très bien", OCMent_Utilisateur});
  boost::json::object parent;
  FDivers->AjouterMentions(parent);
  const auto attendu = boost::json::parse(
      R"({"Mentions":[{"L":"Aucune"},{"L":"Bien","N":")" +
      std::to_string(mentions.IdentDeNumero(bien)) + R"("},{"L":"Très bien","N":")" +
      std::to_string(mentions.IdentDeNumero(tresBien)) + R"("}]})");
  EXPECT_EQ(boost::json::value(parent), attendu) << boost::json::serialize(parent);
}

// Guardians and class parts need a base with its special rows, classes and pupils.
class UtilitaireDiversLignesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  THorlogeWebEssai FHorloge;
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
};

TEST_F(UtilitaireDiversLignesTest, ResponsablesDeLEleveSeulement) {
  const uint32_t mere = Responsable("MARTIN", "Anne");
  const uint32_t autre = Responsable("DURAND", "Anne");
  const uint32_t lea = Eleve("MARTIN", "Léa");
  const uint32_t tom = Eleve("DURAND", "Tom");
  auto& relations = TableDeBase<TXiRelationEleveResponsable>(*FBase);
  auto lien = [&](uint32_t AEleve, uint32_t AResponsable) {
    TypeRelationEleveResponsable relation;
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relations.Creer(relation);
  };
  lien(lea, mere);
  lien(tom, autre);
  boost::json::object parent;
  FDivers->AjouterListeResponsables(parent, lea);
  const auto attendu = boost::json::parse(
      R"({"ListeResponsables":[{"L":"MARTIN Anne","N":")" +
      std::to_string(TableDeBase<TXiResponsable>(*FBase).IdentDeNumero(mere)) + R"(","G":5}]})");
  EXPECT_EQ(boost::json::value(parent), attendu) << boost::json::serialize(parent);
  boost::json::object aucun;
  FDivers->AjouterListeResponsables(aucun, Eleve("SEUL", "Max"));
  EXPECT_EQ(boost::json::value(aucun), boost::json::parse(R"({"ListeResponsables":[]})"));
}

TEST_F(UtilitaireDiversLignesTest, ClassesDesPartiesSansLesPartiesInexistantes) {
  auto& partitions = TableDeBase<TXiPartition>(*FBase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  auto partie = [&](uint32_t AClasse, const char* ANom) {
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = AClasse;
    partition.Nom = std::string("P-") + ANom;
    TypePartieDeClasse ligne = parties.NouvelArticle();
    ligne.NumeroClasse = AClasse;
    ligne.NumeroPartition = partitions.Creer(partition);
    ligne.Nom = ANom;
    return parties.Creer(ligne);
  };
  const uint32_t a = FClasseA;
  const uint32_t b = FClasseB;
  const uint32_t a1 = partie(a, "A1");
  const uint32_t a2 = partie(a, "A2");
  const uint32_t b1 = partie(b, "B1");
  const std::vector<uint32_t> demandees{b1, 999, a2, a1, 0};
  TypeEnsembleCardinal ensemble;
  ensemble.Add(12345u);
  FDivers->GetClassesDesParties(demandees, ensemble);
  EXPECT_EQ(ensemble.Items(), (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
  const auto parClasse = FDivers->GetPartiesParClasse(demandees);
  ASSERT_EQ(parClasse.size(), 2u);
  EXPECT_EQ(parClasse.at(a).Items(), (std::vector<uint32_t>{std::min(a1, a2), std::max(a1, a2)}));
  EXPECT_EQ(parClasse.at(b).Items(), std::vector<uint32_t>{b1});
  FDivers->GetClassesDesParties({999}, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
}

TEST(UtilitaireDiversOnglet, OngletLuDansLesBornes) {
  const std::pair<boost::json::object, int> cas[] = {
      {{{"onglet", 0}}, 0},   {{{"onglet", 97}}, 97},   {{{"onglet", 98}}, -1},
      {{{"onglet", -3}}, -1}, {{{"onglet", "16"}}, -1}, {{}, -1}};
  for (const auto& [objet, attendu] : cas) {
    TypeGenreOngletInternet onglet = TypeGenreOngletInternet::Onglet_Releve;
    const bool lu = TUtilitaireDivers::GetOngletJSON(&objet, "onglet", onglet);
    EXPECT_EQ(lu, attendu >= 0) << boost::json::serialize(objet);
    EXPECT_EQ(static_cast<int>(onglet), attendu >= 0 ? attendu : 0)
        << boost::json::serialize(objet);
  }
}

}  // namespace
}  // namespace calvane
