/*
 * Tests the session service and the unavailability service together with the direct meeting
 * service, all created on one trial base. The tests write rows through FBase, call a service, then
 * read the tables again, above all to see which dependent rows a deletion or a change takes along.
 * A second fixture adds a class, two guardians and a brother to follow what happens when a class
 * is not part of a session. Two tests need no base: one checks the date rule for opening a
 * publication, the other the method ranks of the interfaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "services/rencontres/ImplServiceMrv_DisponibiliteRencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "services/rencontres/ImplServiceMrv_SessionRencontre.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/tests/rencontres/RencontresEssai.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// The three meeting services listed on the base, as a server lists them.
class ServicesSessionRencontre : public ::testing::Test {
 protected:
  ServicesSessionRencontre() {
    FRencontres =
        TServiceInvocable::CreerService<TServiceRencontreDirect>(FListe, *FBase.Image, *FBase.Base);
    FSessions = TServiceInvocable::CreerService<TServiceSessionRencontre>(FListe, *FBase.Image,
                                                                          *FBase.Base);
    FDisponibilites = TServiceInvocable::CreerService<TServiceDisponibiliteRencontre>(
        FListe, *FBase.Image, *FBase.Base);
    // Makes the list reachable from the base itself, after the three services have been created in
    // it.
    TSetupBaseXi::SetServices(*FBase.Base, &FListe);
  }
  ~ServicesSessionRencontre() override {
    // The base outlives FListe, which is declared after it, so its pointer to the list is cleared
    // before the list is emptied and destroyed.
    TSetupBaseXi::SetServices(*FBase.Base, nullptr);
    FListe.Vider();
  }

  // Builds the bit sets of a day: 45 sets of 32 bits give 1440 minutes. Minute 1439 goes to set
  // 1439 / 32 = 44, bit 1439 % 32 = 31. A minute must be below 1440, as 1440 would index past the
  // last set.
  static std::vector<uint32_t> Minutes(std::initializer_list<uint32_t> AMinutes) {
    std::vector<uint32_t> ensembles(45, 0);
    for (uint32_t minute : AMinutes) ensembles[minute / 32] |= 1u << (minute % 32);
    return ensembles;
  }

  essai::TRencontresEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRencontreDirect> FRencontres;
  TRef<TServiceSessionRencontre> FSessions;
  TRef<TServiceDisponibiliteRencontre> FDisponibilites;
};

// The expected date is one month earlier, held between the first and last day of the school year.
// 10 September would give 10 August and is raised to 1 September; 15 September 2026 would give 15
// August and is lowered to 4 July. 31 March has no counterpart in February and falls on the 28th.
// The time of day, 0.75 in the last case, is kept.
TEST(DebutPublicationSession, UnMoisAvantDansLAnneeScolaire) {
  const TDateTime premiere = EncoderDate(2025, 9, 1);
  const TDateTime derniere = EncoderDate(2026, 7, 4);
  const struct {
    TDateTime Jour;
    TDateTime Attendu;
  } cas[] = {{EncoderDate(2026, 1, 15), EncoderDate(2025, 12, 15)},
             {EncoderDate(2025, 9, 10), premiere},
             {EncoderDate(2026, 3, 31), EncoderDate(2026, 2, 28)},
             {EncoderDate(2026, 9, 15), derniere},
             {EncoderDate(2026, 1, 15) + 0.75, EncoderDate(2025, 12, 15) + 0.75}};
  for (const auto& un : cas)
    EXPECT_DOUBLE_EQ(DebutPublicationSession(un.Jour, premiere, derniere), un.Attendu) << un.Jour;
}

TEST_F(ServicesSessionRencontre, UneSessionCreeeOuvreSesFenetresUnMoisAvant) {
  uint32_t session = 0;
  const TDateTime jour = EncoderDate(2026, 1, 15);
  // The new number comes back through the last argument, and the checks below read the row with
  // it.
  FSessions->Creer("Rencontres de janvier", jour, 1020, 120, 10, FBase.Periode, true, false, true,
                   false, GCMR_Toutes, GCCR_Toutes, session);
  const TypeSessionRencontre& ligne = FBase.Table<TXiSessionRencontre>().Donnees(session);
  EXPECT_EQ(ligne.Libelle, "Rencontres de janvier");
  EXPECT_EQ(ligne.DebutSession, 1020u);
  EXPECT_EQ(ligne.DureeRencontreParDefaut, 10u);
  EXPECT_TRUE(ligne.AvecCoursExceptionnels);
  EXPECT_TRUE(ligne.SansProfesseurAbsent);
  EXPECT_FALSE(ligne.PublicationDesiderata);
  EXPECT_FALSE(ligne.PublicationPlanning);
  // The window for wishes closes on the day of the session and opens before it. The planning
  // window opens at the same moment as the one for wishes.
  EXPECT_DOUBLE_EQ(ligne.FinPublicationDesiderata, jour);
  EXPECT_LT(ligne.DebutPublicationDesiderata, jour);
  EXPECT_DOUBLE_EQ(ligne.DebutPublicationPlanning, ligne.DebutPublicationDesiderata);
}

// ModifierDebut changes only the session row: the meeting at 1030 stays there although the session
// now starts at 1050. Moving the meetings is a separate call, RecalerPlaceApresModifDebutSession
// of the direct service.
TEST_F(ServicesSessionRencontre, LesReglagesNeBougentPasLesRencontres) {
  const uint32_t rencontre = FBase.Rencontre(10, {}, Pose, 1030);
  FSessions->ModifierDebut(FBase.SessionSoir, 1050);
  FSessions->ModifierDureeInterRencontresProfesseurs(FBase.SessionSoir, 5);
  const TypeSessionRencontre& session =
      FBase.Table<TXiSessionRencontre>().Donnees(FBase.SessionSoir);
  EXPECT_EQ(session.DebutSession, 1050u);
  EXPECT_EQ(session.DureeInterRencontresProfesseurs, 5u);
  EXPECT_EQ(FBase.Ligne(rencontre).Place, 1030u);
  EXPECT_THROW(FSessions->ModifierDuree(4242, 60), EExceptionArticleInexistant);
  // The session exists here; it is the period number 0 that is not found.
  EXPECT_THROW(FSessions->ModifierPeriodeCalendrier(FBase.SessionSoir, 0),
               EExceptionArticleInexistant);
}

// Fills the tables that refer to a session, then deletes it: meetings, unavailabilities, class
// links and the links of teacher and room must go with it. The meeting of the other session has
// the same mother and must survive.
TEST_F(ServicesSessionRencontre, SupprimerNeLaisseRienDeLaSession) {
  const uint32_t rencontre = FBase.Rencontre(10, {FBase.Mere}, Pose, 1030);
  FBase.Indisponible(GR_Responsable, FBase.Mere, {1050});
  // This row has the session itself as its element, unlike the mother's row above, so it is also
  // looked up by element after the deletion.
  FBase.Indisponible(GR_Session, FBase.SessionSoir, {1100});
  const uint32_t classe = FBase.Classe("4A");
  TypeRelationClasseSessionRencontre lienClasse{FBase.NouvelIdent(), classe, FBase.SessionSoir};
  FBase.Table<TXiRelationClasseSessionRencontre>().TCustomXi::Creer(&lienClasse);
  const uint32_t salle = FBase.Salle("B12");
  TypeRelationSessionRencontreProfSalle lienSalle{FBase.NouvelIdent(), FBase.Prof, salle,
                                                  FBase.SessionSoir};
  FBase.Table<TXiRelationSessionRencontreProfSalle>().TCustomXi::Creer(&lienSalle);
  const uint32_t autre = FBase.Session(900, 60);
  const uint32_t gardee = FBase.Rencontre(10, {FBase.Mere}, Pose, 900, 0, autre);

  FSessions->Supprimer(FBase.SessionSoir);
  EXPECT_FALSE(FBase.Table<TXiSessionRencontre>().ArticleExiste(FBase.SessionSoir));
  EXPECT_FALSE(FBase.Table<TXiRencontre>().ArticleExiste(rencontre));
  EXPECT_TRUE(FBase.Table<TXiRencontre>().ArticleExiste(gardee));
  auto& disponibilites = FBase.Table<TXiDisponibiliteRencontre>();
  EXPECT_TRUE(disponibilites.DisponibilitesDeSession(FBase.SessionSoir).empty());
  EXPECT_TRUE(disponibilites.DisponibilitesDElement(GR_Session, FBase.SessionSoir).empty());
  EXPECT_TRUE(FBase.Table<TXiRelationClasseSessionRencontre>()
                  .RelationsDeSession(FBase.SessionSoir)
                  .empty());
  EXPECT_TRUE(FBase.Table<TXiRelationSessionRencontreProfSalle>()
                  .NumerosDeSessionRencontre(FBase.SessionSoir)
                  .empty());
  // The second deletion finds no row and throws instead of passing silently.
  EXPECT_THROW(FSessions->Supprimer(FBase.SessionSoir), EExceptionArticleInexistant);
}

TEST_F(ServicesSessionRencontre, UnePeriodeRefuseeGardeLesSessionsDejaChangees) {
  TypePeriodeCalendrier periode = FBase.Table<TXiPeriodeCalendrier>().NouvelArticle();
  periode.Ident = FBase.NouvelIdent();
  periode.Libelle = "Second trimestre";
  const uint32_t seconde = FBase.Table<TXiPeriodeCalendrier>().TCustomXi::Creer(&periode);
  // Listed after the missing 4242, so its unchanged period shows that the array stopped there.
  const uint32_t apres = FBase.Session(900, 60);
  // The array has no transaction of its own: the first change stays, the array stops at the
  // missing session.
  EXPECT_ANY_THROW(FSessions->ModifierPeriodeCalendrierTableau({FBase.SessionSoir, 4242, apres},
                                                               seconde, OOT_AnnulerSiErreur));
  auto& sessions = FBase.Table<TXiSessionRencontre>();
  // The change made before the error is still there, even though the call was given
  // OOT_AnnulerSiErreur.
  EXPECT_EQ(sessions.Donnees(FBase.SessionSoir).NumeroPeriodeCalendrier, seconde);
  EXPECT_EQ(sessions.Donnees(apres).NumeroPeriodeCalendrier, FBase.Periode);
}

TEST_F(ServicesSessionRencontre, LesIndisponibilitesVontDeMinuitAMinuitMoinsUne) {
  uint32_t ligne = 0;
  // Minutes 0 and 1439 are the two ends of the day: bit 0 of set 0 and bit 31 of set 44. Testing
  // both shows that no minute is shifted by one and that the last set is kept.
  FDisponibilites->Creer(FBase.SessionSoir, GR_Professeur, FBase.Prof, Minutes({0, 1439}), ligne);
  const TypeDisponibiliteRencontre& lue = FBase.Table<TXiDisponibiliteRencontre>().Donnees(ligne);
  EXPECT_EQ(lue.Indisponibilites[0], 1u);
  EXPECT_EQ(lue.Indisponibilites[44], 1u << 31);
  EXPECT_TRUE(EstMinuteIndisponible(lue.Indisponibilites, 0));
  EXPECT_TRUE(EstMinuteIndisponible(lue.Indisponibilites, 1439));
  EXPECT_FALSE(EstMinuteIndisponible(lue.Indisponibilites, 1));
  EXPECT_EQ(lue.NumeroElement, FBase.Prof);

  // An empty list still gives 45 sets, all zero, so this is a valid request that clears the day.
  FDisponibilites->ModifierIndisponibilite(ligne, Minutes({}));
  for (uint32_t ensemble : FBase.Table<TXiDisponibiliteRencontre>().Donnees(ligne).Indisponibilites)
    EXPECT_EQ(ensemble, 0u);
  // Fewer than the 45 sets of a day are refused before anything is read or written.
  const std::vector<uint32_t> courtes(44, ~0u);
  EXPECT_THROW(FDisponibilites->ModifierIndisponibilite(ligne, courtes), EArgumentInvalide);
  uint32_t refusee = 0;
  EXPECT_THROW(
      FDisponibilites->Creer(FBase.SessionSoir, GR_Responsable, FBase.Mere, courtes, refusee),
      EArgumentInvalide);
  // The refused creation leaves the output number at 0 and adds no row: the session still has only
  // the first one.
  EXPECT_EQ(refusee, 0u);
  EXPECT_EQ(FBase.Table<TXiDisponibiliteRencontre>().DisponibilitesDeSession(FBase.SessionSoir),
            std::vector<uint32_t>{ligne});
}

// The missing number stands between two real ones. With OOT_ContinuerSiErreur the call does not
// throw: it deletes both rows and reports the failure through the returned result.
TEST_F(ServicesSessionRencontre, UneLigneManquanteNArretePasLesAutres) {
  uint32_t une = 0;
  uint32_t deux = 0;
  FDisponibilites->Creer(FBase.SessionSoir, GR_Professeur, FBase.Prof, Minutes({5}), une);
  FDisponibilites->Creer(FBase.SessionSoir, GR_Responsable, FBase.Mere, Minutes({5}), deux);
  const TRef<IResultat> resultat =
      FDisponibilites->SupprimerTableau({une, 4242, deux}, OOT_ContinuerSiErreur);
  // Asserted first, because the next line dereferences the result.
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(FBase.Table<TXiDisponibiliteRencontre>().ArticleExiste(une));
  EXPECT_FALSE(FBase.Table<TXiDisponibiliteRencontre>().ArticleExiste(deux));
}

// Across a link the element of an unavailability row travels as the Ident of its row in the
// table of its kind.
TEST_F(ServicesSessionRencontre, LElementDUneIndisponibiliteVoyageDansLaTableDeSonGenre) {
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FListe.GetProxy(IServiceDisponibiliteRencontre::IID).get());
  // The cast gives null if the listed proxy has another type, and the test must stop before using
  // it. The serializer below is checked in the same way.
  ASSERT_NE(proxy, nullptr);
  auto* element = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
      proxy->GetInfoServiceInvocable()
          ->GetInfoMethodeDeNom("Creer")
          ->GetSerialisateurParametre("ANumeroRencontre")
          .get());
  ASSERT_NE(element, nullptr);
  // The number alone does not tell which table it belongs to. The serializer therefore names the
  // sibling parameter that carries the kind, and picks the table from its value.
  EXPECT_EQ(element->CheminGenre(), "AGenreRencontre");
  auto& base = *FBase.Base;
  const struct {
    TypeGenreRencontre Genre;
    TXiClientServeur_* Table;
  } cas[] = {{GR_Aucun, nullptr},
             {GR_Session, &TableDeBase<TXiSessionRencontre>(base)},
             {GR_Professeur, &TableDeBase<TXiProfesseur>(base)},
             {GR_Responsable, &TableDeBase<TXiResponsable>(base)},
             {GR_Rencontre, &TableDeBase<TXiRencontre>(base)}};
  // GR_Aucun has no table and gives null; the other four kinds must give the very table object of
  // this base, not just one of the same type.
  for (const auto& c : cas) EXPECT_EQ(element->TableDuGenre(c.Genre), c.Table) << c.Genre;
}

TEST(InterfacesSessionRencontre, RangsDesMethodes) {
  const TTableServiceInvocable& sessions = IServiceSessionRencontre::Table();
  // Three entries come before the interface's own methods, so 24 methods make 27 entries. A method
  // added or moved ahead of a checked rank fails here. The sizes are asserted before the tables
  // are indexed.
  ASSERT_EQ(sessions.Methodes.size(), 3u + 24u);
  EXPECT_EQ(sessions.Methodes[4].Nom, "Creer");
  EXPECT_EQ(sessions.Methodes[10].Nom, "ModifierPeriodeCalendrierTableau");
  EXPECT_EQ(sessions.Methodes[25].Nom, "Supprimer");
  const TTableServiceInvocable& disponibilites = IServiceDisponibiliteRencontre::Table();
  ASSERT_EQ(disponibilites.Methodes.size(), 3u + 4u);
  EXPECT_EQ(disponibilites.Methodes[4].Nom, "ModifierIndisponibilite");
  EXPECT_EQ(IServiceSessionRencontre::IID, TGUID::Depuis("{A182680C-8369-466F-94E7-B557E8FC70F8}"));
  EXPECT_EQ(IServiceDisponibiliteRencontre::IID,
            TGUID::Depuis("{815E7F42-1C18-426A-B1CF-06DA31F62822}"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A class taken out of the session: its pupils' meetings there go, with their guardians' hours
// unless a guardian still meets a teacher for another child.
class ClasseHorsSession : public ServicesSessionRencontre,
                          public ::testing::WithParamInterface<bool> {
 protected:
  // The father is the guardian the two children share: second for the pupil of the class, first
  // for the brother, who is not enrolled in it. The mother has only the pupil, so her case does
  // not depend on the brother.
  ClasseHorsSession() {
    FClasse = FBase.Classe("4A");
    Inscrire(FBase.Eleve, FClasse);
    Legal(FBase.Eleve, FBase.Mere, 1);
    Legal(FBase.Eleve, FBase.Pere, 2);
    FFrere = FBase.NouvelEleve("Tom");
    Legal(FFrere, FBase.Pere, 1);
    // Starts at 1020 like the evening session, so only the session number tells their rows apart.
    FAutreSession = FBase.Session(1020, 60);
  }

  // Links the pupil to the class, through which the service must find whose meetings to remove.
  void Inscrire(uint32_t AEleve, uint32_t AClasse) {
    TypeRelationRessourceEleve lien;
    lien.Ident = FBase.NouvelIdent();
    lien.NumeroRessource = AClasse;
    lien.NumeroEleve = AEleve;
    FBase.Table<TXiRelationRessourceEleve>().TCustomXi::Creer(&lien);
  }
  void Legal(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable lien;
    lien.Ident = FBase.NouvelIdent();
    lien.NumeroEleve = AEleve;
    lien.NumeroResponsable = AResponsable;
    lien.ResponsableLegal = ARang;
    FBase.Table<TXiRelationEleveResponsable>().TCustomXi::Creer(&lien);
  }
  // The guardian's availability rows, by session.
  std::vector<uint32_t> SessionsDeDisponibilites(uint32_t AResponsable) {
    auto& table = FBase.Table<TXiDisponibiliteRencontre>();
    std::vector<uint32_t> sessions;
    for (uint32_t ligne : table.DisponibilitesDeResponsable(AResponsable))
      sessions.push_back(table.Donnees(ligne).NumeroSessionRencontre);
    // Sorted so that the comparison does not depend on the order of the table. There is one entry
    // per row, so a row left over in a session shows up as an extra number.
    std::sort(sessions.begin(), sessions.end());
    return sessions;
  }

  uint32_t FClasse = 0;
  uint32_t FFrere = 0;
  uint32_t FAutreSession = 0;
};

// Whether the father meets a teacher for his other child in the session.
TEST_P(ClasseHorsSession, LesRencontresDesElevesPartentEtLesHeuresDesResponsablesSansAutreEnfant) {
  const bool frereEnRencontre = GetParam();
  auto& rencontres = FBase.Table<TXiRencontre>();
  const uint32_t soir = FBase.SessionSoir;
  const uint32_t dansSession = FBase.Rencontre(10, {FBase.Mere, FBase.Pere});
  const uint32_t ailleurs = FBase.Rencontre(10, {FBase.Mere}, APoser, 1440, 0, FAutreSession);
  uint32_t duFrere = 0;
  if (frereEnRencontre) {
    // FBase.Rencontre creates the meeting for FBase.Eleve, so the brother takes that place for one
    // call. The second swap puts the pupil back; without it later uses of FBase.Eleve would mean
    // the brother.
    std::swap(FBase.Eleve, FFrere);
    duFrere = FBase.Rencontre(10, {FBase.Pere});
    std::swap(FBase.Eleve, FFrere);
  }
  for (uint32_t responsable : {FBase.Mere, FBase.Pere})
    FBase.Indisponible(GR_Responsable, responsable, {1030});
  // Gives the mother a row in the other session too, which must be left when her evening row goes.
  FBase.Indisponible(GR_Responsable, FBase.Mere, {1030}, FAutreSession);

  FRencontres->ActualiserDeClassePourSession(FClasse, soir);

  EXPECT_FALSE(rencontres.ArticleExiste(dansSession));
  EXPECT_TRUE(rencontres.ArticleExiste(ailleurs));
  // Without the brother's meeting the number stays 0 and there is nothing to check.
  if (duFrere != 0) EXPECT_TRUE(rencontres.ArticleExiste(duFrere));
  // The mother has no other child in the evening session, so only her row for the other session
  // remains.
  EXPECT_EQ(SessionsDeDisponibilites(FBase.Mere), std::vector<uint32_t>{FAutreSession});
  // The father's evening row stays when he still meets a teacher for the brother; otherwise he has
  // no row left, as none was created for him elsewhere.
  EXPECT_EQ(SessionsDeDisponibilites(FBase.Pere),
            frereEnRencontre ? std::vector<uint32_t>{soir} : std::vector<uint32_t>{});
}

// Bool() runs the test twice, with false and with true, so both outcomes for the father are
// covered.
INSTANTIATE_TEST_SUITE_P(FrereEnRencontre, ClasseHorsSession, ::testing::Bool());

// A class of the session keeps its pupils' meetings, here with no teacher to balance them.
TEST_F(ClasseHorsSession, UneClasseDeLaSessionOuInconnueNeChangeRien) {
  const uint32_t rencontre = FBase.Rencontre(10, {FBase.Mere});
  TypeRelationClasseSessionRencontre lien{FBase.NouvelIdent(), FClasse, FBase.SessionSoir};
  // This link is what makes the class part of the session, and the pupil's meeting is kept because
  // of it.
  FBase.Table<TXiRelationClasseSessionRencontre>().TCustomXi::Creer(&lien);
  EXPECT_NO_THROW(FRencontres->ActualiserDeClassePourSession(FClasse, FBase.SessionSoir));
  // The class and the session are each looked up: an unknown number for either one throws, and the
  // meeting is still there afterwards.
  EXPECT_THROW(FRencontres->ActualiserDeClassePourSession(4242, FBase.SessionSoir),
               EExceptionArticleInexistant);
  EXPECT_THROW(FRencontres->ActualiserDeClassePourSession(FClasse, 4242),
               EExceptionArticleInexistant);
  EXPECT_TRUE(FBase.Table<TXiRencontre>().ArticleExiste(rencontre));
}

}  // namespace
}  // namespace calvane
