#include <gtest/gtest.h>

#include <boost/json/array.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/RencontreDesiderataDemoEssai.h"
#include "tools/serveurdonnees/RencontreIndisponibilitesDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

constexpr int64_t KParentRencontre = 5;
// The session takes wishes from 1 to 10 March; it runs from 17:10 for half an hour, so that its
// slots are numbered 2 (17:10) to 7 (17:35).
const TDateTime KOuverture = EncoderDateHeure(2031, 3, 1);
const TDateTime KCloture = EncoderDateHeure(2031, 3, 10);
constexpr uint32_t KDebut = 17 * 60 + 10;

// An entry in clear of the user of that row and genre, dated ADate, about the session.
boost::json::object SaisieRencontre(uint32_t AUtilisateur, int64_t AGenre, TDateTime ADate,
                                    uint32_t ASession, const char* ALibelleListe,
                                    boost::json::array AListe) {
  boost::json::object saisie = essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{
          {"sessionRencontre", boost::json::object{{"N", std::to_string(ASession)}}},
          {ALibelleListe, std::move(AListe)}});
  TJSONUtilitaire::SetDateTime(&saisie["InfosSaisie"].as_object(), "DateServeurHttp", true, ADate);
  return saisie;
}

// Léa (pupil 1), her father (parent 1) and DUPONT meet in a session of the kept base; another
// pupil, whose family is not his, meets DUPONT there too.
class RencontresDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    for (const uint32_t numero : professeurs.ListeNumeros().Items())
      if (professeurs.Donnees(numero).Nom == "DUPONT") FDupont = numero;
    ASSERT_NE(FDupont, 0u);
    // Made once: the base is the program's.
    static const std::vector<uint32_t> lignes = [this] {
      const uint32_t eleve = CreerEleveDemo(*FBase, "zoe.garnier", "Essai1", "GARNIER", "Zoé");
      const uint32_t session = Session();
      const uint32_t autreSession = Session();
      Droits(true, true);
      return std::vector<uint32_t>{session, Rencontre(session, 1, FDupont, 1),
                                   Rencontre(session, eleve, FDupont, 0), Session(),
                                   Rencontre(autreSession, 1, FDupont, 1)};
    }();
    FSession = lignes[0];
    FRencontreLea = lignes[1];
    FRencontreAutre = lignes[2];
    FSessionSansRencontre = lignes[3];
    FRencontreAilleurs = lignes[4];
  }

  uint32_t Session() {
    auto& periodes = TableDeBase<TXiPeriodeCalendrier>(*FBase);
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    // Labels are unique in their tables.
    const std::string rang = std::to_string(++FSessionsFaites);
    periode.Libelle = "Mars " + rang;
    auto& sessions = TableDeBase<TXiSessionRencontre>(*FBase);
    TypeSessionRencontre session = sessions.NouvelArticle();
    session.Libelle = "Réunion de mars " + rang;
    session.NumeroPeriodeCalendrier = periodes.Creer(periode);
    session.Jour = KCloture + 5;
    session.DebutSession = KDebut;
    session.Duree = 30;
    session.PublicationDesiderata = true;
    session.DebutPublicationDesiderata = KOuverture;
    session.FinPublicationDesiderata = KCloture;
    return sessions.Creer(session);
  }
  // The meeting, its family's parent invited when AResponsable is not 0.
  uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur,
                     uint32_t AResponsable) {
    auto& rencontres = TableDeBase<TXiRencontre>(*FBase);
    TypeRencontre rencontre = rencontres.NouvelArticle();
    rencontre.NumeroSessionRencontre = ASession;
    rencontre.NumeroEleve = AEleve;
    rencontre.NumeroProfesseur = AProfesseur;
    rencontre.Place = KDebut;
    rencontre.Etat = Pose;
    rencontre.Duree = 10;
    const uint32_t numero = rencontres.Creer(rencontre);
    if (AResponsable != 0)
      TableDeBase<TXiRelationRencontreResponsable>(*FBase).Creer(
          TypeRelationRencontreResponsable{0, numero, AResponsable});
    return numero;
  }
  // DUPONT's rights to enter his unavailabilities and his wishes.
  void Droits(bool AIndisponibilites, bool ADesiderata) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    const uint32_t numero = TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroAutorisation;
    ASSERT_TRUE(profils.ArticleExiste(numero));
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutRencontres.AccesMesRencontres = true;
    profil.AutInternet.AutRencontres.SaisieIProfMesRencontres = AIndisponibilites;
    profil.AutInternet.AutRencontres.SaisieDesiderataProfMesRencontres = ADesiderata;
    profils.Modifier(numero, profil);
  }
  TypeIndisponibiliteRencontre Minutes(TypeGenreRencontre AGenre, uint32_t AElement) {
    TypeIndisponibiliteRencontre minutes;
    TableDeBase<TXiDisponibiliteRencontre>(*FBase).LireIndisponibilites(FSession, AGenre, AElement,
                                                                        minutes);
    return minutes;
  }
  const TypeRencontre& Ligne(uint32_t ARencontre) {
    return TableDeBase<TXiRencontre>(*FBase).Donnees(ARencontre);
  }
  boost::json::object Voeu(uint32_t ARencontre, boost::json::value AVoeu) {
    return boost::json::object{{"N", std::to_string(ARencontre)}, {"voeu", std::move(AVoeu)}};
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FDupont = 0;
  uint32_t FSession = 0;
  uint32_t FSessionSansRencontre = 0;
  uint32_t FRencontreLea = 0;
  uint32_t FRencontreAutre = 0;
  // Léa's meeting in another session.
  uint32_t FRencontreAilleurs = 0;
  static inline int FSessionsFaites = 0;
};

// The minutes of the session's slots given, five by slot, are the user's unavailabilities, the
// session's other minutes free; minutes outside the session keep what they were. On the last day
// of the window, late, the entry is still taken.
TEST_F(RencontresDemo, TheSlotsGivenAreTheUsersUnavailableMinutesInTheSession) {
  const struct {
    const char* Cas;
    uint32_t Utilisateur;
    int64_t Genre;
    TypeGenreRencontre GenreRencontre;
    TDateTime Date;
  } cas[] = {{"professeur", FDupont, KGenreEnseignant, GR_Professeur, KOuverture},
             {"parent", 1, KParentRencontre, GR_Responsable, KCloture + 0.999}};
  for (const auto& un : cas) {
    for (const boost::json::array& places : {boost::json::array{2, 5}, boost::json::array{3}}) {
      const auto commandes = AppliquerRencontreIndisponibilitesDemo(SaisieRencontre(
          un.Utilisateur, un.Genre, un.Date, FSession, "placesIndisponibilites", places));
      ASSERT_TRUE(commandes.has_value()) << un.Cas;
      EXPECT_EQ(commandes->size(), 1u) << un.Cas;
    }
    const TypeIndisponibiliteRencontre minutes = Minutes(un.GenreRencontre, un.Utilisateur);
    std::vector<uint32_t> indisponibles;
    for (uint32_t minute = 0; minute < 1440; ++minute)
      if (EstMinuteIndisponible(minutes, minute)) indisponibles.push_back(minute);
    const std::vector<uint32_t> attendues{KDebut + 5, KDebut + 6, KDebut + 7, KDebut + 8,
                                          KDebut + 9};
    EXPECT_EQ(indisponibles, attendues) << un.Cas;
  }
}

// Out of the window, from no teacher or parent, about a session where the user has no meeting,
// with a slot outside the session or that is no number, the entry is refused and the
// unavailabilities stay as they were.
TEST_F(RencontresDemo, AnUnavailabilityOutOfTheWindowOrTheSessionIsRefused) {
  const auto avant = Minutes(GR_Professeur, FDupont);
  const auto saisie = [&](TDateTime ADate, boost::json::array APlaces, uint32_t ASession,
                          uint32_t AUtilisateur = 0, int64_t AGenre = KGenreEnseignant) {
    return SaisieRencontre(AUtilisateur ? AUtilisateur : FDupont, AGenre, ADate, ASession,
                           "placesIndisponibilites", std::move(APlaces));
  };
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"après la saisie", saisie(KCloture + 1, {4}, FSession)},
      {"avant la saisie", saisie(KOuverture - 0.5, {4}, FSession)},
      {"sans rencontre dans la session", saisie(KOuverture, {4}, FSessionSansRencontre)},
      {"parent sans enfant dans la session",
       saisie(KOuverture, {4}, FSessionSansRencontre, 1, KParentRencontre)},
      {"session inconnue", saisie(KOuverture, {4}, 999999)},
      {"avant la session", saisie(KOuverture, {1}, FSession)},
      {"après la session", saisie(KOuverture, {8}, FSession)},
      {"place négative", saisie(KOuverture, {-1}, FSession)},
      {"place en texte", saisie(KOuverture, {"4"}, FSession)},
      {"élève", saisie(KOuverture, {4}, FSession, 1, essai::KGenreEleveDemo)},
      {"professeur inconnu", saisie(KOuverture, {4}, FSession, 999999)},
  };
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerRencontreIndisponibilitesDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Minutes(GR_Professeur, FDupont), avant) << cas.Cas;
  }
  boost::json::object sansDate = saisie(KOuverture, {4}, FSession);
  sansDate["InfosSaisie"].as_object().erase("DateServeurHttp");
  EXPECT_FALSE(AppliquerRencontreIndisponibilitesDemo(sansDate).has_value());
  // Without his profile's right, the teacher enters none.
  Droits(false, true);
  EXPECT_FALSE(AppliquerRencontreIndisponibilitesDemo(saisie(KOuverture, {4}, FSession)));
  Droits(true, true);
  EXPECT_EQ(Minutes(GR_Professeur, FDupont), avant);
}

// Each side's wish is written on its own field, and the school's validation of the former one
// taken back; with "no meeting", which the parameters offer the families, the meeting is no
// longer indispensable and leaves its place.
TEST_F(RencontresDemo, EachSidesWishIsWrittenOnItsOwnField) {
  auto& rencontres = TableDeBase<TXiRencontre>(*FBase);
  TypeRencontre validee = Ligne(FRencontreLea);
  validee.ValidationVoeuEleve = validee.ValidationVoeuProf = true;
  rencontres.Modifier(FRencontreLea, validee);
  const auto parent = AppliquerRencontreDesiderataDemo(SaisieRencontre(
      1, KParentRencontre, KOuverture, FSession, "listeRencontres", {Voeu(FRencontreLea, 2)}));
  ASSERT_TRUE(parent.has_value());
  EXPECT_EQ(parent->size(), 1u);
  EXPECT_EQ(Ligne(FRencontreLea).VoeuEleve, Indispensable);
  EXPECT_FALSE(Ligne(FRencontreLea).ValidationVoeuEleve);
  EXPECT_TRUE(Ligne(FRencontreLea).ValidationVoeuProf);
  const auto professeur = AppliquerRencontreDesiderataDemo(
      SaisieRencontre(FDupont, KGenreEnseignant, KCloture, FSession, "listeRencontres",
                      {Voeu(FRencontreLea, 0), Voeu(FRencontreAutre, 2)}));
  ASSERT_TRUE(professeur.has_value());
  EXPECT_EQ(Ligne(FRencontreLea).VoeuProfesseur, Facultatif);
  EXPECT_EQ(Ligne(FRencontreLea).VoeuEleve, Indispensable);
  EXPECT_EQ(Ligne(FRencontreAutre).VoeuProfesseur, Indispensable);

  auto& parametres = ParametresDeBase<TParametresRencontres>(*FBase);
  parametres.SetAutoriserPasDeRencontreParent(true);
  const auto aucune = AppliquerRencontreDesiderataDemo(SaisieRencontre(
      1, KParentRencontre, KOuverture, FSession, "listeRencontres", {Voeu(FRencontreLea, 3)}));
  parametres.SetAutoriserPasDeRencontreParent(false);
  ASSERT_TRUE(aucune.has_value());
  EXPECT_EQ(Ligne(FRencontreLea).VoeuEleve, PasRencontre);
  EXPECT_EQ(Ligne(FRencontreLea).Place, 1440u);
  EXPECT_FALSE(Ligne(FRencontreLea).EstIndispensable);
}

// Out of the window, about another family's child, a meeting of
// another session, a wish that is none of the four or one the parameters do not offer, or from
// a teacher without the right, the wishes are refused, none of them changed.
TEST_F(RencontresDemo, AWishOutOfTheWindowOrNotTheUsersIsRefused) {
  const TypeRencontre avantLea = Ligne(FRencontreLea);
  const TypeRencontre avantAutre = Ligne(FRencontreAutre);
  const auto parent = [&](TDateTime ADate, boost::json::array AVoeux) {
    return SaisieRencontre(1, KParentRencontre, ADate, FSession, "listeRencontres",
                           std::move(AVoeux));
  };
  const auto professeur = [&](boost::json::array AVoeux) {
    return SaisieRencontre(FDupont, KGenreEnseignant, KOuverture, FSession, "listeRencontres",
                           std::move(AVoeux));
  };
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"après la saisie", parent(KCloture + 1, {Voeu(FRencontreLea, 2)})},
      {"enfant d'une autre famille",
       parent(KOuverture, {Voeu(FRencontreLea, 2), Voeu(FRencontreAutre, 2)})},
      {"autre session", parent(KOuverture, {Voeu(FRencontreAilleurs, 2)})},
      {"voeu inconnu", parent(KOuverture, {Voeu(FRencontreLea, 4)})},
      {"voeu négatif", parent(KOuverture, {Voeu(FRencontreLea, -1)})},
      {"voeu en texte", parent(KOuverture, {Voeu(FRencontreLea, "2")})},
      {"pas de rencontre non offert", parent(KOuverture, {Voeu(FRencontreLea, 3)})},
      {"aucune rencontre", parent(KOuverture, {})},
      {"professeur : autre session",
       SaisieRencontre(FDupont, KGenreEnseignant, KOuverture, FSession, "listeRencontres",
                       {Voeu(FRencontreAilleurs, 2)})},
      {"professeur : pas de rencontre", professeur({Voeu(FRencontreLea, 3)})},
      {"élève", SaisieRencontre(1, essai::KGenreEleveDemo, KOuverture, FSession, "listeRencontres",
                                {Voeu(FRencontreLea, 2)})},
  };
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerRencontreDesiderataDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Ligne(FRencontreLea).VoeuEleve, avantLea.VoeuEleve) << cas.Cas;
    EXPECT_EQ(Ligne(FRencontreLea).VoeuProfesseur, avantLea.VoeuProfesseur) << cas.Cas;
    EXPECT_EQ(Ligne(FRencontreAutre).VoeuEleve, avantAutre.VoeuEleve) << cas.Cas;
  }
  Droits(true, false);
  EXPECT_FALSE(AppliquerRencontreDesiderataDemo(professeur({Voeu(FRencontreLea, 2)})));
  Droits(true, true);
  EXPECT_EQ(Ligne(FRencontreLea).VoeuProfesseur, avantLea.VoeuProfesseur);
}

}  // namespace
}  // namespace calvane
