// A pupil's deletion in a server-made base: his grades, quiz runs, booklet evaluations, sub-item
// results, homework links, teaching-service bonuses, web statistics, orientation wishes, options
// and guardian links go through
// the services the start-up registrations give every base, the SMS sent to him forget him, his
// history passes to a former pupil; the other pupil's rows stay.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "services/interfaces/contacts/ServiceCoordonneesMemoire.h"
#include "services/interfaces/gep/ServiceEleveGEP.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Deletes pupils through the pupil service and checks, table by table, which rows go, which are
// kept but altered and which stay untouched. The constructor creates two pupils and one
// assessment, and Lignes gives a pupil one row of each dependent kind and returns their numbers
// for the later checks. Most tests prepare both pupils alike and delete one, so the other serves
// as the control. The rest cover guardians, the array form of the deletion and the national mirror
// with its address.
class SuppressionElevesBase : public essai::TSuppressionRessourcesBase {
 protected:
  SuppressionElevesBase() {
    FEleves = FLocale->GetProxyParInterface<IServiceEleve>();
    // The empty leaving regime a loaded base has, which a new mirror pupil names.
    auto& regimes = Table<TXiRegimeSortie>();
    // Done before the pupils are created; the number returned is kept on the table itself, where
    // the empty regime is looked up.
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    FEleve = Eleve("DUPONT");
    FAutre = Eleve("DURAND");
    // The assessment needs a service to belong to, so the service is created first and its number
    // passed on. Both pupils' grades then hang on this one assessment, which must outlive them.
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroClasse = FClasse;
    const uint32_t numeroService = Table<TXiService>().TCustomXi::Creer(&service);
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.Ident = ++FIdent;
    devoir.NumeroService = numeroService;
    devoir.DateDevoir = FPremiere + 21;
    devoir.Coefficient = 1;
    FDevoir = Table<TXiDevoir>().TCustomXi::Creer(&devoir);
  }

  uint32_t Eleve(const std::string& ANom) {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = ++FIdent;
    eleve.Nom = ANom;
    eleve.Prenom = "Léa";
    // The national number follows the name, so "DUPONT" gives "DUPONT-123". First name and birth
    // date are the same for both pupils, which leaves the name and this number to tell their
    // former-pupil rows apart.
    eleve.NumeroNational = ANom + "-123";
    eleve.InfoNaissance.Date = EncoderDate(2012, 3, 4);
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  // A row of table T, ARemplir setting its fields.
  template <class T, class F>
  uint32_t Ligne(F&& ARemplir) {
    // The new row receives its Ident before ARemplir runs, so callers set only the fields that
    // matter to them. The qualified TCustomXi::Creer stores the row without any creation code the
    // table class may put over it.
    auto ligne = Table<T>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ARemplir(ligne);
    return Table<T>().TCustomXi::Creer(&ligne);
  }
  // One row of each kind for pupil AEleve, in the order of TLignes.
  struct TLignes {
    // These are row numbers in different tables, so equal values in two fields do not mean the
    // same row.
    uint32_t Note, Repondant, Evaluation, SousItem, Travail, Bonus, Statistique, Historique, SMS,
        Orientation, Option;
  };
  TLignes Lignes(uint32_t AEleve) {
    TLignes lignes;
    lignes.Note = Ligne<TXiNoteDEleve>([&](TypeNoteDEleve& ANote) {
      ANote.NumeroEleve = AEleve;
      ANote.NumeroDevoir = FDevoir;
    });
    lignes.Repondant =
        Ligne<TXiRelationExecutionQCMRepondant>([&](TypeRelationExecutionQCMRepondant& ALien) {
          // The respondent's number means a pupil only together with this kind. The web
          // statistics, the history and the SMS below also pair a kind with a number.
          ALien.GenreRepondant = GRQ_Eleve;
          ALien.NumeroRepondant = AEleve;
        });
    lignes.Evaluation = Ligne<TXiEvaluationLivretScolaire>(
        [&](TypeEvaluationLivretScolaire& ALigne) { ALigne.NumeroEleve = AEleve; });
    lignes.SousItem = Ligne<TXiRelationEleveSousItem>(
        [&](TypeRelationEleveSousItem& ALigne) { ALigne.NumeroEleve = AEleve; });
    lignes.Travail = Ligne<TXiRelationTravailAFaireEleve>(
        [&](TypeRelationTravailAFaireEleve& ALigne) { ALigne.NumeroEleve = AEleve; });
    lignes.Bonus = Ligne<TXiRelationEleveService>(
        [&](TypeRelationEleveService& ALigne) { ALigne.NumeroEleve = AEleve; });
    lignes.Statistique =
        Ligne<TXiStatsUtilisateurInternet>([&](TypeStatsUtilisateurInternet& ALigne) {
          ALigne.Espace = static_cast<uint8_t>(TypeGenreEspace::Espace_Eleve);
          ALigne.NumeroUtilisateur = AEleve;
        });
    lignes.Historique = Ligne<TXiHistorique>([&](TypeHistorique& ALigne) {
      ALigne.Annee = 2024;
      // Says in which table NumeroEleve is to be looked up: the current pupils here, the former
      // pupils once the deletion has changed it to EH_EleveHistorique.
      ALigne.GenreEleveHistorique = EH_Eleve;
      ALigne.NumeroEleve = AEleve;
    });
    lignes.SMS = Ligne<TXiSMSEnvoye>([&](TypeSMSEnvoyeCP& ASMS) {
      // Built from the pupil's number, so pupil 7 would get "sms-7" and the two pupils' messages
      // never share an identifier.
      ASMS.PNSMID = "sms-" + std::to_string(AEleve);
      ASMS._GenreDestinataire = GI_Eleve;
      ASMS.NumeroDestinataire = AEleve;
    });
    lignes.Orientation = Ligne<TXiOrientationEleve>([&](TypeOrientationEleve& AVoeu) {
      AVoeu.NumeroEleve = AEleve;
      AVoeu.GenreOrientation = CO_DemandeFamilleT2;
      AVoeu.Ordre = 1;
    });
    lignes.Option = Ligne<TXiRelationMatiereEleve>([&](TypeRelationMatiereEleve& AOption) {
      AOption.NumeroEleve = AEleve;
      AOption.NumeroMatiere = FMatiere;
      AOption.Ordre = 1;
    });
    return lignes;
  }
  uint32_t Responsable(const std::string& ANom) {
    return Ligne<TXiResponsable>([&](TypeResponsable& AResponsable) { AResponsable.Nom = ANom; });
  }
  // ARang is stored as is in ResponsableLegal. The tests use 1 and 2, and 0 for a link that
  // carries no legal rank.
  uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    return Ligne<TXiRelationEleveResponsable>([&](TypeRelationEleveResponsable& ALien) {
      ALien.NumeroEleve = AEleve;
      ALien.NumeroResponsable = AResponsable;
      ALien.ResponsableLegal = ARang;
    });
  }

  TRef<IServiceEleve> FEleves;
  uint32_t FEleve = 0, FAutre = 0, FDevoir = 0;
};

TEST_F(SuppressionElevesBase, HisRowsGoThroughTheirServicesAndTheOthersStay) {
  const TLignes siennes = Lignes(FEleve);
  const TLignes autres = Lignes(FAutre);
  // One guardian linked to both pupils separates the link from the person: the deleted pupil's
  // link must go while the guardian and the other pupil's link remain.
  const uint32_t partage = Responsable("PARENT");
  const uint32_t lienPartage = Lien(FEleve, partage, 1);
  const uint32_t lienAutre = Lien(FAutre, partage, 1);

  // The second argument says whether guardians left without a pupil go too; it is false here and
  // true in the next test.
  FEleves->Supprimer(FEleve, false);

  EXPECT_FALSE(Table<TXiEleve>().ArticleExiste(FEleve));
  EXPECT_FALSE(Table<TXiNoteDEleve>().ArticleExiste(siennes.Note));
  EXPECT_FALSE(Table<TXiRelationExecutionQCMRepondant>().ArticleExiste(siennes.Repondant));
  EXPECT_FALSE(Table<TXiEvaluationLivretScolaire>().ArticleExiste(siennes.Evaluation));
  EXPECT_FALSE(Table<TXiRelationEleveSousItem>().ArticleExiste(siennes.SousItem));
  EXPECT_FALSE(Table<TXiRelationTravailAFaireEleve>().ArticleExiste(siennes.Travail));
  EXPECT_FALSE(Table<TXiRelationEleveService>().ArticleExiste(siennes.Bonus));
  EXPECT_FALSE(Table<TXiStatsUtilisateurInternet>().ArticleExiste(siennes.Statistique));
  EXPECT_FALSE(Table<TXiOrientationEleve>().ArticleExiste(siennes.Orientation));
  EXPECT_FALSE(Table<TXiRelationMatiereEleve>().ArticleExiste(siennes.Option));
  EXPECT_FALSE(Table<TXiRelationEleveResponsable>().ArticleExiste(lienPartage));
  EXPECT_TRUE(Table<TXiResponsable>().ArticleExiste(partage));
  ASSERT_TRUE(Table<TXiSMSEnvoye>().ArticleExiste(siennes.SMS)) << "the record of the SMS stays";
  // The recipient's number is set to 0 and the row is kept, so the message no longer points at a
  // pupil number that has ceased to exist.
  EXPECT_EQ(Table<TXiSMSEnvoye>().Donnees(siennes.SMS).NumeroDestinataire, 0u);

  // The history row now names a former pupil of his identity.
  ASSERT_TRUE(Table<TXiHistorique>().ArticleExiste(siennes.Historique));
  // NumeroEleve has changed meaning along with the kind: it is now a row of TXiEleveHistorique and
  // no longer FEleve. The check that this row exists has to come before it is read.
  const TypeHistorique& historique = Table<TXiHistorique>().Donnees(siennes.Historique);
  EXPECT_EQ(historique.GenreEleveHistorique, EH_EleveHistorique);
  ASSERT_TRUE(Table<TXiEleveHistorique>().ArticleExiste(historique.NumeroEleve));
  const TypeEleveHistorique& ancien = Table<TXiEleveHistorique>().Donnees(historique.NumeroEleve);
  // The four values compared are those Eleve stored, copied to the former pupil although the
  // pupil's own row is already gone.
  EXPECT_EQ(ancien.Nom, "DUPONT");
  EXPECT_EQ(ancien.Prenom, "Léa");
  EXPECT_EQ(ancien.DateDeNaissance, EncoderDate(2012, 3, 4));
  EXPECT_EQ(ancien.NumeroNational, "DUPONT-123");

  // Nothing of the other pupil is touched.
  EXPECT_TRUE(Table<TXiEleve>().ArticleExiste(FAutre));
  EXPECT_TRUE(Table<TXiNoteDEleve>().ArticleExiste(autres.Note));
  EXPECT_TRUE(Table<TXiRelationExecutionQCMRepondant>().ArticleExiste(autres.Repondant));
  EXPECT_TRUE(Table<TXiEvaluationLivretScolaire>().ArticleExiste(autres.Evaluation));
  EXPECT_TRUE(Table<TXiRelationEleveSousItem>().ArticleExiste(autres.SousItem));
  EXPECT_TRUE(Table<TXiRelationTravailAFaireEleve>().ArticleExiste(autres.Travail));
  EXPECT_TRUE(Table<TXiRelationEleveService>().ArticleExiste(autres.Bonus));
  EXPECT_TRUE(Table<TXiStatsUtilisateurInternet>().ArticleExiste(autres.Statistique));
  EXPECT_TRUE(Table<TXiOrientationEleve>().ArticleExiste(autres.Orientation));
  EXPECT_TRUE(Table<TXiRelationMatiereEleve>().ArticleExiste(autres.Option));
  EXPECT_TRUE(Table<TXiRelationEleveResponsable>().ArticleExiste(lienAutre));
  EXPECT_EQ(Table<TXiSMSEnvoye>().Donnees(autres.SMS).NumeroDestinataire, FAutre);
  // Both the kind and the number are checked, because a history row moved by mistake to a former
  // pupil would change the kind even if the number happened to match.
  EXPECT_EQ(Table<TXiHistorique>().Donnees(autres.Historique).GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(Table<TXiHistorique>().Donnees(autres.Historique).NumeroEleve, FAutre);
}

// Three guardians cover the cases: one linked to the deleted pupil alone, one with a legal rank
// for both pupils, and one linked to both with rank 0. Only the first is left without a pupil and
// goes.
TEST_F(SuppressionElevesBase, AGuardianWithNoOtherPupilGoesWhenAskedAndASharedOneStays) {
  const uint32_t seul = Responsable("SEUL");
  const uint32_t partage = Responsable("PARTAGE");
  const uint32_t tiers = Responsable("TIERS");
  Lien(FEleve, seul, 1);
  Lien(FEleve, partage, 2);
  Lien(FEleve, tiers, 0);
  const uint32_t lienAutre = Lien(FAutre, partage, 1);
  // A link of rank 0 is enough to keep a guardian. If only links with a legal rank counted, this
  // one would be deleted although the other pupil still names him.
  Lien(FAutre, tiers, 0);

  FEleves->Supprimer(FEleve, true);

  EXPECT_FALSE(Table<TXiEleve>().ArticleExiste(FEleve));
  EXPECT_FALSE(Table<TXiResponsable>().ArticleExiste(seul));
  EXPECT_TRUE(Table<TXiResponsable>().ArticleExiste(partage));
  EXPECT_TRUE(Table<TXiResponsable>().ArticleExiste(tiers));
  EXPECT_TRUE(Table<TXiRelationEleveResponsable>().ArticleExiste(lienAutre));
  // The relations can still be asked for by the deleted pupil's number; the empty answer covers
  // all three of his links, whose numbers were not kept.
  EXPECT_TRUE(Table<TXiRelationEleveResponsable>().RelationsDEleve(FEleve).empty());
  // The two left are the links to the shared guardian and to the one of rank 0.
  EXPECT_EQ(Table<TXiRelationEleveResponsable>().RelationsDEleve(FAutre).size(), 2u);
}

TEST_F(SuppressionElevesBase, TheArrayFormTakesEachPupilWithHisRowsAndGivesEachHisFormerPupil) {
  const TLignes siennes = Lignes(FEleve);
  const TLignes autres = Lignes(FAutre);
  const TRef<IResultat> resultat =
      FEleves->SupprimerTableau({FEleve, FAutre}, false, OOT_ContinuerSiErreur);
  // A null result counts as success, as does one that reports no error. The message is evaluated
  // only when the expectation fails, and then the pointer is known not to be null.
  EXPECT_FALSE(resultat && resultat->EstErreur()) << resultat->GetMessage();
  // The fixture's two pupils are the only ones in the base, so a count of 0 shows that both are
  // gone.
  EXPECT_EQ(Table<TXiEleve>().NombreArticles(), 0u);
  EXPECT_FALSE(Table<TXiNoteDEleve>().ArticleExiste(siennes.Note));
  EXPECT_FALSE(Table<TXiNoteDEleve>().ArticleExiste(autres.Note));
  EXPECT_TRUE(Table<TXiDevoir>().ArticleExiste(FDevoir)) << "the assessment stays";
  // Two rows, although first name and birth date are equal: the former pupils are not merged into
  // one.
  EXPECT_EQ(Table<TXiEleveHistorique>().NombreArticles(), 2u) << "one former pupil each";
}

// The national mirror's services are the base's own: local proxies that refuse a peer, and the
// pupil's mirror goes with him, with its address.
TEST_F(SuppressionElevesBase, HisNationalMirrorGoesWithItsAddressThroughALocalService) {
  // Both services, the mirror's and its address's, must come from the locator as local proxies.
  // The cast gives null for any other kind of proxy, and the assertion then stops the test before
  // the proxy is called.
  for (const TGUID& guid : {IServiceEleveGEP::IID, IServiceCoordonneesMemoire::IID}) {
    const TRef<IProxyServiceInvocable> proxy = FLocale->GetProxy(guid);
    ASSERT_NE(dynamic_cast<TProxyServiceLocal*>(proxy.get()), nullptr) << guid.Texte();
    // Executer is the entry for a serialised call, as a peer would make it. It has to throw here,
    // while the direct calls through the interface further down must work.
    EXPECT_ANY_THROW(proxy->Executer(3, nullptr, TOctets{})) << "a peer is refused";
  }
  const TRef<IServiceEleveGEP> miroirs = FLocale->GetProxyParInterface<IServiceEleveGEP>();
  // A mirror pupil names its establishment.
  TypeEtablissementBase etablissement = Table<TXiEtablissementBase>().NouvelArticle();
  // The inner call creates the establishment itself, and the base's establishment row then refers
  // to it by the number returned.
  etablissement.NumeroEtablissement =
      Table<TXiEtablissement>().Creer(Table<TXiEtablissement>().NouvelArticle());
  etablissement.Ident = ++FIdent;
  const uint32_t principal = Table<TXiEtablissementBase>().TCustomXi::Creer(&etablissement);
  uint32_t miroir = 0, autreMiroir = 0;
  TypeEleveGEP ligne = Table<TXiEleveGEP>().NouvelArticle();
  ligne.NumeroEtablissementBase = principal;
  ligne.Nom = "DUPONT";
  TypeCoordonnees adresse = Table<TXiCoordonneesMemoire>().NouvelArticle();
  adresse.Adresse1 = "1 rue Haute";
  // Copied after the establishment is set, so the two mirrors differ only by name.
  TypeEleveGEP autreLigne = ligne;
  autreLigne.Nom = "DURAND";
  // The service stores the mirror and its address in one call and gives the mirror's number back
  // through the last argument. Both calls pass the same address model, and the first mirror's
  // address must go without taking the second mirror with it.
  miroirs->CreerSurModele(ligne, adresse, miroir);
  miroirs->CreerSurModele(autreLigne, adresse, autreMiroir);
  // Read before the deletion, because the mirror is the row that names the address and nothing
  // would lead to it once the mirror is gone.
  const uint32_t sienne = Table<TXiEleveGEP>().Donnees(miroir).NumeroCoordonneesMemoire;
  // The mirrors do not name their pupils; the link is the number written here on the pupil's row.
  // Without it, the deletion would have no mirror to follow.
  for (const auto& [eleve, numero] : {std::pair{FEleve, miroir}, std::pair{FAutre, autreMiroir}}) {
    TypeEleve article = Table<TXiEleve>().Donnees(eleve);
    article.NumeroEleveGEP = numero;
    Table<TXiEleve>().TCustomXi::Modifier(eleve, &article);
  }

  FEleves->Supprimer(FEleve, false);
  EXPECT_FALSE(Table<TXiEleve>().ArticleExiste(FEleve));
  EXPECT_FALSE(Table<TXiEleveGEP>().ArticleExiste(miroir));
  EXPECT_FALSE(Table<TXiCoordonneesMemoire>().ArticleExiste(sienne));
  EXPECT_TRUE(Table<TXiEleveGEP>().ArticleExiste(autreMiroir));
  // The surviving pupil must still name his own mirror, so neither the row nor the reference to it
  // was cleared.
  EXPECT_EQ(Table<TXiEleve>().Donnees(FAutre).NumeroEleveGEP, autreMiroir);
}

}  // namespace
}  // namespace calvane
