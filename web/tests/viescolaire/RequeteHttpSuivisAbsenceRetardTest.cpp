// The follow-ups with the family of a pupil's school-life events of one day, in the staff space.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// LEROY follows class 3A, where PETIT is, and may enter follow-ups; MOREAU follows 3A without
// that right; DUVAL follows only 3B.
class RequeteHttpSuivisAbsenceRetardTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The staff members differ by their class and their right, which is what the refusal test relies
  // on. The fifth value of a medium decides whether the list of sending media shows it: true for
  // Courrier and Pigeon, false for Appel, which serves here as the medium of a reply.
  RequeteHttpSuivisAbsenceRetardTest() {
    FPetit = DansClasse(Eleve("PETIT", "Léa"), FClasseA);
    FLeroy = Personnel("LEROY", true, FClasseA);
    FMoreau = Personnel("MOREAU", false, FClasseA);
    FDuval = Personnel("DUVAL", true, FClasseB);
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    motif.Code = "MAL";
    FMalade = motifs.Creer(motif);
    auto& medias = TableDeBase<TXiMedia>(*FBase);
    FCourrier = medias.Creer(TypeMedia{0, OCM_Utilisateur, "CO", "Courrier", true, 1});
    FPigeon = medias.Creer(TypeMedia{0, OCM_Utilisateur, "PI", "Pigeon", true, 2});
    FAppel = medias.Creer(TypeMedia{0, OCM_Utilisateur, "TE", "Appel", false, 3});
  }

  // Creates a rights profile named after the staff member, then the person, then the link to the
  // class. The order matters, since the person stores the profile's number and the link stores the
  // person's.
  uint32_t Personnel(std::string ANom, bool ADroit, uint32_t AClasse) {
    auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profil = profils.NouvelArticle();
    profil.Libelle = ANom;
    profil.Autorisations[MCP_Trv].AutAbsence.AutoriserSaisie_Suivi = ADroit;
    TypePersonnel personnel = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
    // ANom is moved only here, after the profile has taken its copy as a label.
    personnel.Nom = std::move(ANom);
    personnel.Prenom = "Anne";
    personnel.NumeroAutorisation = profils.Creer(profil);
    personnel.NumeroAuthentifiant = FCompte;
    personnel.NumeroAuthentifiantENT = FCompte;
    const uint32_t numero = TableDeBase<TXiPersonnel>(*FBase).Creer(personnel);
    TypeRelationPersonnelRessource lien;
    lien.NumeroPersonnel = numero;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = AClasse;
    TableDeBase<TXiRelationPersonnelRessource>(*FBase).Creer(lien);
    return numero;
  }
  // The year place of a slot (0 is 8h00) of a day.
  uint32_t Place(TDateTime AJour, uint32_t ACreneau) {
    // Adds the slot to the first place of the date, so slot 2 of a day is its 10h00 place whatever
    // the day's rank in the year.
    return static_cast<uint32_t>(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(AJour)) +
           ACreneau;
  }
  // ADebut and AFin are slots of the same day and both are included: 2 and 3 make an absence from
  // 10h00 to 11h55. The reason is also stored as its own parent.
  uint32_t Absence(TDateTime AJour, uint32_t ADebut, uint32_t AFin, bool AReglee) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = FPetit;
    absence.NumeroMotif = absence.NumeroMotifParent = FMalade;
    absence.PlaceDebut = Place(AJour, ADebut);
    absence.PlaceFin = Place(AJour, AFin);
    absence.Reglee = AReglee;
    return absences.Creer(absence);
  }
  // The five minutes stored here come back in the text "de 5mn le" of the lateness's head line.
  uint32_t Retard(TDateTime AJour, uint32_t ACreneau) {
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = FPetit;
    retard.NumeroMotif = retard.NumeroMotifParent = MotifRetardInconnuWebEssai(*FBase);
    retard.Place = Place(AJour, ACreneau);
    retard.Duree = 5;
    return retards.Creer(retard);
  }
  // A missed meal is tied to a date, not to a place of the grid as an absence or a lateness is.
  uint32_t AbsenceRepas(TDateTime AJour) {
    auto& repas = TableDeBase<TXiAbsenceRepas>(*FBase);
    TypeAbsenceRepas absence = repas.NouvelArticle();
    absence.NumeroEleve = FPetit;
    absence.DateRepas = AJour;
    absence.NumeroMotif = FMalade;
    return repas.Creer(absence);
  }
  // Creates a follow-up without sender, date or comment, which the page shows as the head line of
  // the event. The kind goes with the number because absences, latenesses and meals are stored in
  // separate tables, where a number alone would not tell the event.
  uint32_t Suivi(TypeGenreAbsenceRetard AGenre, uint32_t AEvenement, uint32_t AMedia = 0) {
    TypeSuiviAbsenceRetard suivi;
    suivi.GenreAbsenceRetard = AGenre;
    suivi.NumeroElement = AEvenement;
    suivi.Envoi.NumeroMedia = AMedia;
    return TableDeBase<TXiSuiviAbsenceRetard>(*FBase).Creer(suivi);
  }

  // What a test looks at after a call: whether it was refused, and the XML text, left empty when
  // the answer holds none.
  struct TReponse {
    bool Erreur = false;
    std::string Xml;
  };
  // Calls the page as the given staff member, with the parameters inserted as they are into the
  // request's root element. It checks nothing itself, so that refusals can be tested as well as
  // answers.
  TReponse Page(uint32_t APersonnel, const std::string& AParametres) {
    auto session =
        FRegistre.SessionWeb(Espace_Etablissement, APersonnel, {O::Onglet_SuivisAbsenceRetard});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_SuivisAbsenceRetard);
    donnees["xml"] = "<PageSuivisAbsenceRetard>" + AParametres + "</PageSuivisAbsenceRetard>";
    const auto appel = FRegistre.AppelWeb(*session, "PageSuivisAbsenceRetard", std::move(donnees));
    TReponse reponse;
    // A refusal can show up in the answer or only as an error code on the call's parameters, hence
    // the two conditions.
    reponse.Erreur = appel.Erreur() ||
                     appel.Parametres.CodeErreur != TypeHttpErreurRequete::HttpErreurRequete_Aucune;
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    if (texte && texte->is_string()) reponse.Xml = std::string(texte->as_string());
    return reponse;
  }
  std::string ParametreEleve() const {
    return "<Eleve N=\"" + std::to_string(FPetit) + "\" G=\"4\"/>";
  }
  static bool Contient(const std::string& ATexte, const std::string& AMorceau) {
    return ATexte.find(AMorceau) != std::string::npos;
  }

  // Must stay ahead of FRegistre, whose initialiser takes a reference to it. FBase belongs to a
  // base class and so exists already.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FPetit = 0, FLeroy = 0, FMoreau = 0, FDuval = 0, FMalade = 0;
  uint32_t FCourrier = 0, FPigeon = 0, FAppel = 0;
  const TDateTime FLundi = EncoderDate(2025, 12, 8);
};

// Monday 8 December: an absence from 10h00 to 11h55 with its head line and a letter answered by
// phone, a lateness at 8h00 and a missed meal, each with its head line; an absence without any
// follow-up and Tuesday's absence give nothing.
TEST_F(RequeteHttpSuivisAbsenceRetardTest, TheDaysEventsWithTheirFollowUps) {
  // Slots 2 and 3 of Monday, settled: the head line must therefore start at 10:00:00 and carry
  // regle true.
  const uint32_t absence = Absence(FLundi, 2, 3, true);
  const uint32_t tete = Suivi(GAR_Absence, absence);
  TypeSuiviAbsenceRetard echange;
  echange.GenreAbsenceRetard = GAR_Absence;
  echange.NumeroElement = absence;
  // Fractions of a day give the hours expected below: 0.6 is 14:24 on Monday, and 1.4 is 09:36 on
  // Tuesday for the reply.
  echange.Envoi = TypeEchange{FCourrier, FLeroy, FLundi + 0.6, "Mme PETIT"};
  echange.Reponse = TypeEchange{FAppel, 0, FLundi + 1.4, ""};
  echange.Commentaire = "Certificat promis";
  const uint32_t lettre = TableDeBase<TXiSuiviAbsenceRetard>(*FBase).Creer(echange);
  const uint32_t retard = Retard(FLundi, 0);
  const uint32_t suiviRetard = Suivi(GAR_Retard, retard);
  const uint32_t suiviRepas = Suivi(GAR_AbsenceRepas, AbsenceRepas(FLundi));
  // This absence belongs to the day but has no follow-up, while the next one has a follow-up but
  // belongs to Tuesday. Each fails a single condition of the list.
  Absence(FLundi, 6, 6, false);
  Suivi(GAR_Absence, Absence(FLundi + 1, 0, 1, false));

  // The date is sent with an hour, 15:00, yet the events of 8h00 and 10h00 are expected: the
  // request selects a day, not what follows that hour.
  const std::string xml =
      Page(FLeroy, ParametreEleve() + "<DateDebut>08/12/2025 15:00:00</DateDebut>").Xml;
  const std::string n = std::to_string(tete);
  // Starting the text with Liste proves that the absence's head line is the first entry, before
  // the letter sent about it.
  EXPECT_TRUE(Contient(xml, "<Liste><Suivi G=\"13\" N=\"" + n +
                                "\"><estPere T=\"2\">true</estPere><date T=\"7\">08/12/2025 "
                                "10:00:00</date>"))
      << xml;
  EXPECT_TRUE(Contient(xml, "<regle T=\"2\">true</regle><motif N=\"" + std::to_string(FMalade) +
                                "\" L=\"Malade\"/></Suivi>"))
      << xml;
  // The whole element is compared, which fixes the order of its children and shows that an
  // exchange has no estPere. The reply has a medium and a date, but its person was stored as 0 and
  // nothing is written for it.
  EXPECT_TRUE(Contient(
      xml, "<Suivi G=\"13\" N=\"" + std::to_string(lettre) +
               "\"><date T=\"7\">08/12/2025 14:24:00</date><dateReponse T=\"7\">09/12/2025 "
               "09:36:00</dateReponse><media N=\"" +
               std::to_string(FCourrier) + "\" L=\"Courrier\"/><mediaR N=\"" +
               std::to_string(FAppel) +
               "\" L=\"Appel\"/><libLettre T=\"3\"/><respEleve T=\"3\">Mme "
               "PETIT</respEleve><personnel G=\"34\" N=\"" +
               std::to_string(FLeroy) +
               "\" L=\"LEROY Anne\"/><comm T=\"3\">Certificat promis</comm></Suivi>"))
      << xml;
  // The lateness of 8h00 is expected after the absence of 10h00: the entries are grouped by kind,
  // 13, 14, then 22, and not sorted by hour.
  const size_t positionRetard = xml.find("<Suivi G=\"14\" N=\"" + std::to_string(suiviRetard));
  const size_t positionRepas = xml.find("<Suivi G=\"22\" N=\"" + std::to_string(suiviRepas));
  ASSERT_NE(positionRetard, std::string::npos) << xml;
  ASSERT_NE(positionRepas, std::string::npos) << xml;
  EXPECT_LT(xml.find("<Suivi G=\"13\""), positionRetard);
  EXPECT_LT(positionRetard, positionRepas);
  EXPECT_TRUE(Contient(xml, "<libellePere T=\"3\">de 5mn le")) << xml;
  EXPECT_TRUE(Contient(xml, " à 08h00</libellePere>")) << xml;
  // Looking for another entry just past the meal's shows that the list ends there, which also
  // rules out Tuesday's follow-up had it been written last.
  EXPECT_EQ(xml.find("<Suivi", xml.find("<Suivi G=\"22\"") + 1), std::string::npos) << xml;
}

// A day after the last day of the year (Friday 3 July) lists the follow-ups of that last day.
TEST_F(RequeteHttpSuivisAbsenceRetardTest, ADayAfterTheYearIsItsLastDay) {
  // The follow-up hangs on an absence of 3 July 2026, while the request names 15 August. The page
  // must bring the date back to the last day of the year instead of refusing it or answering an
  // empty list.
  const uint32_t suivi = Suivi(GAR_Absence, Absence(EncoderDate(2026, 7, 3), 1, 1, false));
  const std::string xml = Page(FLeroy, ParametreEleve() + "<DateDebut>15/08/2026</DateDebut>").Xml;
  EXPECT_TRUE(Contient(xml, "<Suivi G=\"13\" N=\"" + std::to_string(suivi) + "\">")) << xml;
}

// Each refusal is raised with its text; a pupil of a class the staff member does not follow
// answers a message.
TEST_F(RequeteHttpSuivisAbsenceRetardTest, RefusalsAndThePupilOutOfReach) {
  // Collects the lines logged for exceptions. It is created before the first call so that the
  // refusals below are caught in it.
  const TRef<TJournalWebEssai> exceptions = Creer<TJournalWebEssai>("Exceptions");
  const std::string jour = "<DateDebut>08/12/2025</DateDebut>";
  // Each case breaks one condition: no pupil, an unknown pupil, no date, then a staff member who
  // follows the class but may not enter follow-ups. Texte is the piece of text expected in the
  // log.
  const struct {
    const char* Texte;
    uint32_t Personnel;
    std::string Parametres;
  } cas[] = {
      {"Eleve incorrect", FLeroy, jour},
      {"Eleve incorrect", FLeroy, "<Eleve N=\"999\" G=\"4\"/>" + jour},
      {"DateDebut incorrect", FLeroy, ParametreEleve()},
      {"LePersonnelPeutSaisirLesSuivis", FMoreau, ParametreEleve() + jour},
  };
  for (const auto& c : cas) {
    // Without this, the line left by the first case would satisfy the second, which expects the
    // same text.
    exceptions->Lignes.clear();
    const TReponse reponse = Page(c.Personnel, c.Parametres);
    EXPECT_TRUE(reponse.Erreur) << c.Texte;
    EXPECT_TRUE(std::any_of(exceptions->Lignes.begin(), exceptions->Lignes.end(),
                            [&](const std::string& ALigne) { return Contient(ALigne, c.Texte); }))
        << c.Texte;
    EXPECT_FALSE(Contient(reponse.Xml, "<Suivi")) << c.Texte;
  }
  // DUVAL has the right to enter follow-ups but follows 3B, so the request is valid and the answer
  // is an ordinary one holding a message, without an error.
  const TReponse horsClasses = Page(FDuval, ParametreEleve() + jour);
  EXPECT_FALSE(horsClasses.Erreur);
  EXPECT_TRUE(Contient(horsClasses.Xml, "<message T=\"3\">L'élève n'est pas accessible</message>"))
      << horsClasses.Xml;
}

// The sending media, a user's medium that no follow-up uses being deletable, and the lateness
// reasons with the one not known yet marked.
TEST_F(RequeteHttpSuivisAbsenceRetardTest, TheListsTheFormAsksFor) {
  // This follow-up makes Courrier a medium in use, so Pigeon alone is expected with the
  // supprimable mark.
  Suivi(GAR_Retard, Retard(FLundi, 0), FCourrier);
  const std::string xml =
      Page(FLeroy, ParametreEleve() +
                       "<DateDebut>08/12/2025</DateDebut><AvecListeMedias>true</AvecListeMedias>"
                       "<AvecMotifsRetard>true</AvecMotifsRetard>"
                       "<AvecListePersonnel>false</AvecListePersonnel>")
          .Xml;
  // Appel is not in this list, having been created with false as its fifth value. The list is
  // compared up to its closing tag, so an extra medium would fail the check.
  EXPECT_TRUE(Contient(xml, "<ListeMedias><M G=\"0\" N=\"" + std::to_string(FCourrier) +
                                "\" L=\"Courrier\"><code T=\"3\">CO</code></M><M G=\"0\" N=\"" +
                                std::to_string(FPigeon) +
                                "\" L=\"Pigeon\"><code T=\"3\">PI</code><supprimable "
                                "T=\"2\">true</supprimable></M></ListeMedias>"))
      << xml;
  // The list of reply media was not asked for and the staff list was asked for with false; both
  // must leave no element behind, not even an empty one.
  EXPECT_FALSE(Contient(xml, "ListeMediasReponse")) << xml;
  EXPECT_FALSE(Contient(xml, "ListePersonnel")) << xml;
  EXPECT_TRUE(Contient(xml, "<ListeMotifsRetard><M N=\"" +
                                std::to_string(MotifRetardInconnuWebEssai(*FBase)) + "\""))
      << xml;
  EXPECT_TRUE(Contient(xml, "<NonC T=\"2\">true</NonC>")) << xml;
}

}  // namespace
}  // namespace calvane
