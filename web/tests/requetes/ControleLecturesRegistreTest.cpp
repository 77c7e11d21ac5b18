#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using TGenreInscription = TInscriptionRequeteHttp::TypeGenre;

// Who calls from a space, whom the signature names, and the person the call names outside his
// reach, as the registry's relations stand-in knows them: parent 20 has pupils 1 and 2, pupil 4
// is himself, company 30 has pupil 3 in internship, inspector 40 sees teacher 5; the teacher 5
// of an empty school base teaches nobody.
struct TAppelHorsPortee {
  TypeGenreEspace Espace;
  uint32_t Utilisateur;
  // The signature's member, when the space's calls name one.
  uint32_t Membre;
  uint8_t GenreMembre;
  // The element named outside the user's reach.
  const char* Nom;
  uint32_t Numero;
  uint8_t Genre;
  // Only the reads of a pupil's or a class's results and files are bound for teachers.
  bool LecturesBornees;
};

constexpr TAppelHorsPortee KAppelsHorsPortee[] = {
    {Espace_Parent, 20, 1, GenreMembreHttp_Eleve, "Eleve", 7, GenreMembreHttp_Eleve, false},
    {Mobile_Parent, 20, 1, GenreMembreHttp_Eleve, "Eleve", 7, GenreMembreHttp_Eleve, false},
    {Espace_Eleve, 4, 0, 0, "Eleve", 7, GenreMembreHttp_Eleve, false},
    {Mobile_Eleve, 4, 0, 0, "Eleve", 7, GenreMembreHttp_Eleve, false},
    {Espace_Entreprise, 30, 3, GenreMembreHttp_Eleve, "Eleve", 7, GenreMembreHttp_Eleve, false},
    {Espace_Academie, 40, 5, GenreMembreHttp_Enseignant, "Professeur", 6,
     GenreMembreHttp_Enseignant, false},
    {Espace_Professeur, 5, 0, 0, "Eleve", 7, GenreMembreHttp_Eleve, true},
    {Mobile_Professeur, 5, 0, 0, "Eleve", 7, GenreMembreHttp_Eleve, true},
};

// The reads whose reach a teacher's teaching bounds.
bool LectureBornee(const std::string& ANom) {
  for (const char* nom :
       {"PageReleve", "PageBulletins", "PageConseilDeClasse", "PageFicheBrevet", "LivretScolaire",
        "PageDossiers", "PageSaisieAbsences", "PageSaisieCahierDeTextes", "DetailAbsences"})
    if (ANom == nom) return true;
  return false;
}

class ControleLecturesRegistre : public ::testing::Test {
 protected:
  // The call of the request from the space naming the person out of reach in one form: an XML
  // element under a namespace prefix, or its JSON twin under "donnees".
  boost::json::object Appel(const std::string& ANom, const TAppelHorsPortee& AAppel,
                            bool AEnXml) const {
    boost::json::object signature{{"onglet", 3}};
    if (AAppel.Membre != 0)
      signature["membre"] = {{"N", std::to_string(AAppel.Membre)}, {"G", AAppel.GenreMembre}};
    const std::string numero = std::to_string(AAppel.Numero);
    boost::json::object appel{{"_Signature_", std::move(signature)},
                              {"donnees", boost::json::object()}};
    if (AEnXml) {
      appel["xml"] = "<p:" + ANom + " xmlns:p=\"urn:x\"><p:" + AAppel.Nom + " N=\"" + numero +
                     "\" G=\"" + std::to_string(AAppel.Genre) + "\"/></p:" + ANom + ">";
    } else {
      std::string cle(AAppel.Nom);
      cle[0] = static_cast<char>(cle[0] - 'A' + 'a');
      appel["donnees"] = {{cle, {{"N", numero}, {"G", AAppel.Genre}}}};
    }
    return appel;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TJournalWebEssai FExceptions{"Exceptions"};
};

// Every request of the server's registry that carries the signature control, called from every
// space allowed to call it with a person outside the user's reach: the call is refused with the
// rights message, its refusal is journalled with the request and the space, and nothing reaches
// the data server. A request registered later with the control cannot skip the rule.
TEST_F(ControleLecturesRegistre, EveryRequestNamingSomeoneOutOfReachIsRefused) {
  TServiceTrelvixEssai& serveur = FRegistre.ServiceWeb();
  size_t appels = 0;
  for (const TInscriptionRequeteHttp& inscription : FRegistre.RegistreWeb().Inscriptions()) {
    if (inscription.Genre == TGenreInscription::Session) continue;
    bool signature = false;
    for (const std::string& controle : inscription.Controles)
      signature = signature || controle == "TControleSecuriteSignatureXml";
    if (!signature) continue;
    for (const TAppelHorsPortee& cas : KAppelsHorsPortee) {
      const auto espace = static_cast<uint8_t>(cas.Espace);
      if (inscription.Espaces && !inscription.Espaces->Contient(espace)) continue;
      if (cas.LecturesBornees && !LectureBornee(inscription.Nom)) continue;
      for (const bool enXml : {true, false}) {
        auto session = FRegistre.SessionWeb(cas.Espace, cas.Utilisateur, {});
        session->ParametresMrv().FOngletsAutorises = TGestionnaireRequetesHttp::TousLesOnglets();
        const size_t lignes = FExceptions.Lignes.size();
        const auto appel =
            FRegistre.AppelWeb(*session, inscription.Nom, Appel(inscription.Nom, cas, enXml));
        const std::string quoi =
            inscription.Nom + " " + std::to_string(espace) + (enXml ? " xml" : " json");
        ++appels;
        ASSERT_TRUE(appel.Erreur()) << quoi << " " << boost::json::serialize(appel.Reponse);
        const boost::json::value* message =
            appel.Reponse.at("_Signature_").as_object().if_contains("MessageErreur");
        EXPECT_TRUE(message &&
                    *message == "Vos droits sont insuffisants pour effectuer cette opération.")
            << quoi << " " << boost::json::serialize(appel.Reponse);
        ASSERT_EQ(FExceptions.Lignes.size(), lignes + 1) << quoi;
        EXPECT_NE(FExceptions.Lignes.back().find("TControleSecuriteSignatureXml - " +
                                                 inscription.Nom + " - "),
                  std::string::npos)
            << FExceptions.Lignes.back();
      }
    }
  }
  // Every space and the bounded reads were met.
  EXPECT_GT(appels, 300u);
  EXPECT_TRUE(serveur.Appels.empty());
}

}  // namespace
}  // namespace calvane
