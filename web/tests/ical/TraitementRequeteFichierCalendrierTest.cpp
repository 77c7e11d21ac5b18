/*
 * Runs the handler of calendar links against a small school base and reads back the iCalendar text
 * it writes. The base holds one teacher, one pupil, one weekly course they share and one agenda
 * event, so the expected counts stay small. A test sets rights through Droits or Publication,
 * makes a token with Jeton and sends it through Appeler; the reply is then checked as raw text or
 * through LireCalendrier. One test needs no base and checks only how the query and its hexadecimal
 * param are read.
 */
#include <gtest/gtest.h>

#include "http/cryptage/HttpCryptage.h"
#include "http/echanges/SuiviConnexionHttp.h"
#include "http/tests/EchangeEssai.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/ical/ParametresLienCalendrier.h"
#include "web/ical/TraitementRequeteFichierCalendrier.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

using RLien = TypeHttpRessource;

// Jeton enciphers with this key and Appeler hands the same one to the handler; with two different
// keys the handler could not read the links made here.
constexpr TGUID kCle{0x0BADCAFE, 0x1234, 0x5678, {9, 8, 7, 6, 5, 4, 3, 2}};

class TraitementRequeteFichierCalendrierTest : public testing::Test, public TBaseIcalEssai {
 protected:
  // Léa has no direct link to the course: she is enrolled in FClasseA and the course is linked to
  // that class, while Dupont is linked to it himself.
  TraitementRequeteFichierCalendrierTest() {
    FDupont = Professeur("DUPONT", "Jean");
    FLea = Eleve("PETIT", "Léa");
    Inscrire(FLea, TypeGenreRessource::Classe, FClasseA);
    FCours = CoursSemaines(0, 1, Semaines(1, 52));
    Lien(FCours, TypeGenreRessource::Professeur, FDupont);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    // An agenda event of the whole school on Tuesday of week 2.
    TypeInternetEvenement evenement;
    evenement.Titre = "Sortie";
    evenement.DateDeDebut = evenement.DateDeFin = EncoderDate(2014, 9, 9);
    evenement.SansHoraire = true;
    evenement.Publie = true;
    TableDeBase<TXiInternetEvenement>(*FBase).Creer(evenement);
  }
  // Each call creates a new profile and points the teacher at it, so the last call is the one in
  // force. ATelecharger opens the timetable and AAgenda the agenda, each without the other.
  void Droits(bool ATelecharger, bool AAgenda) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    // The counter gives each profile its own label when one test calls this several times.
    profil.Libelle = "Essai " + std::to_string(++FProfils);
    profil.AutInternet.AutGestionSemaine.TelechargerZAVIcal = ATelecharger;
    profil.AutInternet.AccesExportICAL = AAgenda;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(FDupont);
    professeur.NumeroAutorisation = profils.Creer(profil);
    professeurs.Modifier(FDupont, professeur);
  }
  // Writes a setting as a leaf of a tree: category Onglets, then its Onglet of index 16, then the
  // variable, whose value is text whatever its type. A second call with the same name adds a row
  // and replaces nothing, so a caller that changes a setting must delete the old row first.
  void Publication(const std::string& ANom, uint8_t AType, const std::string& AValeur) {
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    // Creates the node only when the search gives 0, so repeated calls share the same two
    // categories. Creer returns a row number while IdentPere holds an ident, hence the conversion.
    const auto categorie = [&](uint32_t APere, const std::string& ANomCategorie, uint32_t AIndice) {
      if (const uint32_t ident = publication.IdentCategorie(APere, ANomCategorie, AIndice))
        return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomCategorie;
      noeud.Indice = AIndice;
      return publication.IdentDeNumero(publication.Creer(noeud));
    };
    TypePublicationSurInternet variable;
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet", 16);
    variable.Nom = ANom;
    variable.TypeVariable = AType;
    variable.Valeur = AValeur;
    publication.Creer(variable);
  }
  // The reply to a GET of the link; AParam is the clear query text "param" carries.
  TRef<TEchangeConnexionHttp> Appeler(const std::string& AJeton, const std::string& AParam,
                                      bool AAvecBase = true) {
    TRequeteEssai requete;
    requete.Cible = "/ical/Emploi.ics?icalsecurise=" + AJeton +
                    (AParam.empty() ? std::string() : "&param=" + HexadecimalEssai(AParam));
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    // The handler asks for its base and for today's date through functions: a null base plays a
    // server without one, and the fixed FAujourdhui keeps the results independent of the day the
    // tests run.
    TTraitementRequeteFichierCalendrier traitement(
        [this, AAvecBase]() -> TBaseXiMrv* { return AAvecBase ? FBase.get() : nullptr; }, kCle,
        [this] { return FAujourdhui; });
    traitement.ComposerReponse(*echange);
    return echange;
  }
  std::string Jeton(uint32_t ANumero, TypeHttpRessource AGenre) {
    return THttpCryptage::ChiffrementIcal(ANumero, static_cast<uint8_t>(AGenre), kCle);
  }
  // The events of a reply: -1 when the reply holds no calendar.
  int NombreEvenements(TEchangeConnexionHttp& AEchange) {
    // A calendar without events gives 0, which must stay distinct from -1.
    const std::optional<std::vector<TEvenementLu>> lus = LireCalendrier(AEchange.GetTexteReponse());
    return lus ? static_cast<int>(lus->size()) : -1;
  }
  // Unlike NombreEvenements, this fails the test when the reply holds no calendar. The test still
  // goes on with an empty list, so a caller must check the size before it indexes.
  std::vector<TEvenementLu> Evenements(TEchangeConnexionHttp& AEchange) {
    std::optional<std::vector<TEvenementLu>> lus = LireCalendrier(AEchange.GetTexteReponse());
    EXPECT_TRUE(lus.has_value()) << AEchange.GetTexteReponse().substr(0, 300);
    return lus ? std::move(*lus) : std::vector<TEvenementLu>();
  }

  TZoneParisEssai FZone;
  TDateTime FAujourdhui = EncoderDate(2014, 11, 5) + 0.5;  // Wednesday of week 10
  uint32_t FDupont = 0;
  uint32_t FLea = 0;
  uint32_t FCours = 0;
  int FProfils = 0;
};

// The link names no object, weeks or zone, so the defaults apply: timetable, weeks 1 to 52, local
// time. The expected DTSTART has no final Z, the mark of UTC in iCalendar.
TEST_F(TraitementRequeteFichierCalendrierTest, ATeachersLinkWithoutParamGivesHisWholeYearLocally) {
  Droits(true, false);
  TRef<TEchangeConnexionHttp> reponse =
      Appeler(Jeton(FDupont, RLien::HttpRessource_Enseignant), "");
  EXPECT_NE(reponse->GetStatut(), 404);
  EXPECT_EQ(reponse->GetContentType(), "text/calendar");
  EXPECT_EQ(reponse->GetSuivi().NomAppel, "ical");
  EXPECT_NE(reponse->GetTexteReponse().find("Semaines : semaine 1 - 52\r\n"), std::string::npos)
      << reponse->GetTexteReponse().substr(0, 700);
  EXPECT_NE(reponse->GetTexteReponse().find("\r\nDTSTART:20140901T083000\r\n"), std::string::npos);
  // The course covers weeks 1 to 52, yet 8 of them give no event: 52 - 8 = 44.
  EXPECT_EQ(NombreEvenements(*reponse), 44);
}

// Only the low byte of o counts: 256 is 0x100, so 0 and the timetable; 257 is 0x101, so 1 and the
// agenda. Text that is no number counts as 0, and 2 names no object.
TEST_F(TraitementRequeteFichierCalendrierTest, TheObjectChoosesTimetableOrAgendaByItsLowByte) {
  Droits(true, true);
  struct Cas {
    const char* Param;
    int Statut;
    const char* Produit;  // empty: no calendar
  };
  const Cas cas[] = {
      {"o=0&d=[2..3]", 200, "ZAV"},     {"o=256&d=[2..3]", 200, "ZAV"},
      {"o=1&d=[2..3]", 200, "CalVane"}, {"o=257&d=[2..3]", 200, "CalVane"},
      {"o=2&d=[2..3]", 404, ""},        {"o=x&d=[2..3]", 200, "ZAV"},
  };
  for (const Cas& c : cas) {
    TRef<TEchangeConnexionHttp> reponse =
        Appeler(Jeton(FDupont, RLien::HttpRessource_Enseignant), c.Param);
    // Only being 404 or not is compared; 200 in the table stands for any other status.
    EXPECT_EQ(reponse->GetStatut() == 404, c.Statut == 404) << c.Param;
    const std::string texte = reponse->GetTexteReponse();
    if (*c.Produit == '\0') continue;
    EXPECT_NE(texte.find(std::string("PRODID;LANGUAGE=fr:©Quelm-Sorbalint - ") + c.Produit),
              std::string::npos)
        << c.Param;
    // Weeks 2 and 3 hold two lessons but a single agenda event, that of 9 September.
    EXPECT_EQ(NombreEvenements(*reponse), c.Produit == std::string("ZAV") ? 2 : 1) << c.Param;
  }
}

TEST_F(TraitementRequeteFichierCalendrierTest, NoBaseOrNoResourceIsNotFoundAndABadTokenFails) {
  Droits(true, true);
  EXPECT_EQ(Appeler(Jeton(FDupont, RLien::HttpRessource_Enseignant), "", false)->GetStatut(), 404);
  EXPECT_EQ(Appeler(Jeton(0, RLien::HttpRessource_Enseignant), "")->GetStatut(), 404);
  const std::string jeton = Jeton(FDupont, RLien::HttpRessource_Enseignant);
  try {
    // A token that cannot be deciphered raises an exception out of ComposerReponse, where an
    // unknown resource gives a 404 reply. ADD_FAILURE is reached only when nothing was thrown.
    Appeler(jeton.substr(1), "");
    ADD_FAILURE() << "a 31-character token is refused";
  } catch (const Exception& erreur) {
    EXPECT_STREQ(erreur.what(), "Erreur de déchiffrement ICAL");
  }
}

// A teacher's link depends on his profile and a pupil's timetable on PublierICAL, while the agenda
// of a pupil or parent needs neither. Rows set the other switches the opposite way to show that
// they do not count: the teacher without the right has PublierICAL on, and the published pupil has
// both profile rights off.
TEST_F(TraitementRequeteFichierCalendrierTest, RightsAndPublicationDecideWhatIsWritten) {
  struct Cas {
    const char* Nom;
    bool Telecharger, Agenda, PublierICAL;
    RLien Genre;
    const char* Param;
    bool AvecTexte;
  };
  const Cas cas[] = {
      {"teacher without the right", false, true, true, RLien::HttpRessource_Enseignant, "o=0",
       false},
      {"teacher timetable", true, false, false, RLien::HttpRessource_Enseignant, "o=0", true},
      {"teacher agenda without the right", true, false, true, RLien::HttpRessource_Enseignant,
       "o=1", false},
      {"teacher agenda", false, true, false, RLien::HttpRessource_Enseignant, "o=1", true},
      {"pupil unpublished", true, true, false, RLien::HttpRessource_Eleve, "o=0", false},
      {"pupil published", false, false, true, RLien::HttpRessource_Eleve, "o=0", true},
      {"pupil agenda", false, false, false, RLien::HttpRessource_Eleve, "o=1", true},
      {"parent timetable", true, true, true, RLien::HttpRessource_Responsable, "o=0", false},
      {"parent agenda", false, false, false, RLien::HttpRessource_Responsable, "o=1", true},
      {"class", true, true, true, RLien::HttpRessource_Classe, "o=0", false},
  };
  for (const Cas& c : cas) {
    Droits(c.Telecharger, c.Agenda);
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    // The base lives through all the rows, so the PublierICAL of the previous round must go before
    // this round adds its own or none.
    for (uint32_t ligne : publication.ListeNumeros())
      if (publication.Donnees(ligne).Nom == "PublierICAL") publication.Supprimer(ligne);
    if (c.PublierICAL) Publication("PublierICAL", TXiPublicationSurInternet::KTypeBooleen, "true");
    const uint32_t numero = c.Genre == RLien::HttpRessource_Enseignant ? FDupont : FLea;
    TRef<TEchangeConnexionHttp> reponse = Appeler(Jeton(numero, c.Genre), c.Param);
    EXPECT_EQ(!reponse->GetTexteReponse().empty(), c.AvecTexte) << c.Nom;
    if (c.AvecTexte) {
      EXPECT_GE(NombreEvenements(*reponse), 0) << c.Nom << " is a calendar";
      EXPECT_EQ(reponse->GetContentType(), "text/calendar") << c.Nom;
    }
  }
}

// Today is in week 10 and the limit is 2, so the weeks end at 10 + 2 = 12, with one lesson in
// each. The link asks for no range: the cut comes from the settings alone.
TEST_F(TraitementRequeteFichierCalendrierTest, APupilsLimitedConsultationEndsItsWeeks) {
  Publication("PublierICAL", TXiPublicationSurInternet::KTypeBooleen, "true");
  Publication("LimiterConsultation", TXiPublicationSurInternet::KTypeBooleen, "true");
  Publication("DureeConsultation", TXiPublicationSurInternet::KTypeEntier, "2");
  TRef<TEchangeConnexionHttp> reponse = Appeler(Jeton(FLea, RLien::HttpRessource_Eleve), "fh=1");
  const std::string texte = reponse->GetTexteReponse();
  EXPECT_NE(texte.find("semaine 1 - 12"), std::string::npos) << texte.substr(0, 600);
  EXPECT_EQ(NombreEvenements(*reponse), 12);
  // Paris is two hours ahead of UTC on 1 September, so 08:30 becomes 06:30Z.
  EXPECT_NE(texte.find("\r\nDTSTART:20140901T063000Z\r\n"), std::string::npos) << "fh=1 in UTC";
}

// A teacher's link in UTC: his Monday 08:30 lesson moves by an hour in UTC at each change of
// Paris time, autumn and spring.
TEST_F(TraitementRequeteFichierCalendrierTest, AUtcLinkFollowsBothTimeChanges) {
  Droits(true, false);
  const std::string texte =
      Appeler(Jeton(FDupont, RLien::HttpRessource_Enseignant), "fh=1")->GetTexteReponse();
  // Paris left summer time on 26 October 2014 and came back to it on 29 March 2015. Each pair of
  // Mondays straddles one change: 08:30 is 06:30 UTC in summer and 07:30 in winter. The offset
  // must therefore be that of each lesson's date, not today's.
  const struct {
    const char* Lundi;
    const char* Debut;
  } cas[] = {{"20141020", "063000Z"},
             {"20141027", "073000Z"},
             {"20150323", "073000Z"},
             {"20150330", "063000Z"}};
  for (const auto& c : cas)
    EXPECT_NE(texte.find(std::string("\r\nDTSTART:") + c.Lundi + "T" + c.Debut + "\r\n"),
              std::string::npos)
        << c.Lundi;
}

TEST(ParametresLienCalendrier, TheQueryAndItsParamAreReadAsTheLinksWriteThem) {
  struct Cas {
    std::string Requete;
    int32_t Fuseau;
    std::string Domaine;
    uint8_t Objet;
  };
  // An absent or unreadable value takes its default: fh=x gives 0 and d=zz gives [1..52]. The
  // object is cut to one byte, so -1 becomes 255. The last row has no param and shows that the
  // clear query is read too.
  const Cas cas[] = {
      {"", 0, "[1..52]", 0},
      {"icalsecurise=AB&param=" + HexadecimalEssai("fh=1&d=[3..4]&o=1"), 1, "[3..4]", 1},
      {"param=" + std::string("66683d31266f3d323537"), 1, "[1..52]", 1},
      {"param=" + HexadecimalEssai("fh=x&d=zz&o=-1"), 0, "[1..52]", 255},
      {"fh=1&o=1", 1, "[1..52]", 1},
  };
  for (const Cas& c : cas) {
    const TypeParametresLienCalendrier lus = LireParametresLienCalendrier(c.Requete);
    EXPECT_EQ(lus.FuseauHoraire, c.Fuseau) << c.Requete;
    EXPECT_EQ(lus.Domaine.ToString(), c.Domaine) << c.Requete;
    EXPECT_EQ(lus.Objet, c.Objet) << c.Requete;
  }
  // A hostile "param" longer than the bound adds nothing; one that is not hexadecimal fails.
  const TypeParametresLienCalendrier tropLong =
      LireParametresLienCalendrier("param=" + HexadecimalEssai("o=1&" + std::string(3000, 'x')));
  // The text begins with o=1, yet Objet stays 0: a param over the bound is dropped whole, not cut.
  EXPECT_EQ(tropLong.Objet, 0);
  EXPECT_THROW(LireParametresLienCalendrier("param=6Z"), Exception);
  // Extraction also removes the pair and its separator from the text, and keeps the question mark
  // while another pair follows. Each call works on what the one before left, so their order
  // matters.
  std::string texte = "?a=1&b=2&c=3";
  EXPECT_EQ(ExtraireParametreRequete("b", texte, false), "2");
  EXPECT_EQ(texte, "?a=1&c=3");
  EXPECT_EQ(ExtraireParametreRequete("a", texte, false), "1");
  EXPECT_EQ(texte, "?c=3");
  EXPECT_EQ(ExtraireParametreRequete("z", texte, false), "");
  EXPECT_EQ(ExtraireParametreRequete("c", texte, true), "3");
  EXPECT_EQ(texte, "");
}

// The link decides for whom a cancelled lesson counts: the teacher still sees it, marked, the
// pupil does not.
TEST_F(TraitementRequeteFichierCalendrierTest, ACancelledLessonIsMarkedForTheTeacherOnly) {
  Droits(true, false);
  Publication("PublierICAL", TXiPublicationSurInternet::KTypeBooleen, "true");
  TypeAnnulationCours annulation;
  annulation.NumeroCours = FCours;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation.AjouterSemaine(2);
  TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  TRef<TEchangeConnexionHttp> professeur =
      Appeler(Jeton(FDupont, RLien::HttpRessource_Enseignant), "d=[1..3]");
  const std::vector<TEvenementLu> cours = Evenements(*professeur);
  ASSERT_EQ(cours.size(), 3u);
  // With position 0, rfind can match only at the start: it returns 0 when the summary begins with
  // the mark and npos otherwise.
  EXPECT_EQ(cours[0].Resume.rfind("ANNULE : ", 0), std::string::npos) << cours[0].Resume;
  EXPECT_EQ(cours[1].Resume.rfind("ANNULE : ", 0), 0u) << cours[1].Resume;
  TRef<TEchangeConnexionHttp> eleve = Appeler(Jeton(FLea, RLien::HttpRessource_Eleve), "d=[1..3]");
  const std::vector<TEvenementLu> coursEleve = Evenements(*eleve);
  ASSERT_EQ(coursEleve.size(), 2u);
  // The Mondays of weeks 1 and 3 remain; 8 September, the cancelled one, is absent.
  EXPECT_EQ(coursEleve[0].Debut.substr(0, 8), "20140901");
  EXPECT_EQ(coursEleve[1].Debut.substr(0, 8), "20140915");
}

// A teacher always reads his lessons' memos; a pupil only where the school publishes them.
TEST_F(TraitementRequeteFichierCalendrierTest, MemosReachAPupilOnlyWhenPublished) {
  Droits(true, false);
  Publication("PublierICAL", TXiPublicationSurInternet::KTypeBooleen, "true");
  TypeMemoCours memo;
  memo.NumeroCours = FCours;
  memo.Libelle = "Apporter la calculatrice";
  memo.Domaine = Semaines(1, 1);
  TableDeBase<TXiMemoCours>(*FBase).Creer(memo);
  // The memo covers week 1 and the link asks for that week alone, so exactly one event is
  // expected. The two pupil checks below differ only by the PublierMemo setting.
  const auto avecMemo = [&](uint32_t ANumero, RLien AGenre) {
    const std::vector<TEvenementLu> cours = Evenements(*Appeler(Jeton(ANumero, AGenre), "d=[1]"));
    return cours.size() == 1 &&
           cours[0].Description.find("Apporter la calculatrice") != std::string::npos;
  };
  EXPECT_TRUE(avecMemo(FDupont, RLien::HttpRessource_Enseignant));
  EXPECT_FALSE(avecMemo(FLea, RLien::HttpRessource_Eleve));
  Publication("PublierMemo", TXiPublicationSurInternet::KTypeBooleen, "true");
  EXPECT_TRUE(avecMemo(FLea, RLien::HttpRessource_Eleve));
}

}  // namespace
}  // namespace calvane
