// The server's start-up registrations give every school base the forecast structures' service
// and the links of the forecast, under proxies that carry their rows as rows, and the
// specialities' links, and the towns' service with its count of uses for local callers.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/orientation/ServiceRelationSpecialiteEtablissement.h"
#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_ServicePrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_StructurePRV.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "services/referentiels/ImplServiceMrv_Ville.h"
#include "services/sites/ServicesReferentiels.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

// Three views of one base are checked in turn: which interfaces its local list knows, which object
// it hands out for an interface, and how the generic proxy describes a method's arguments. The
// last part compares table addresses, so it also proves that the proxy is bound to this base.
TEST(FabriquesServicesPrevisionnelMrv, EachBaseGetsTheForecastStructuresAndLinks) {
  EnregistrerUnitesServeur();
  // The registry is asked for the interface's own table object and the comparison is by address,
  // so a different table with the same content would fail.
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceStructurePRV::IID),
            &IServiceStructurePRV::Table());
  // The base is made after the registrations, since it is from them that a new base receives its
  // services.
  essai::TBaseServeurEssai serveur;
  TProxiesServicesLocauxMrv& locale = *serveur.FLocale;

  // EXPECT rather than ASSERT lets the loop go on after a failure, so one run reports each
  // interface that is absent, by the text of its identifier.
  for (const TGUID& guid :
       {IServiceStructurePRV::IID, IServiceRelationStructureMatiereMEF::IID,
        IServiceRelationStructureServiceClassePrev::IID,
        IServiceRelationServicePrevisionnelMatiereMEF::IID,
        IServiceRelationSpecialiteEtablissement::IID, IServiceRelationSpecialiteOption::IID,
        IServiceVille::IID, IServiceIntegriteVille::IID, IServiceZone::IID, IServiceTrajetSite::IID,
        IServiceStatut::IID, IServiceStatutEleve::IID, IServiceSymptomeMedical::IID,
        IServiceTypeInterventionInfirmerie::IID, IServiceGenreEtablissement::IID,
        IServiceProvenance::IID, IServiceSequence::IID, IServiceSequenceHoraire::IID})
    EXPECT_TRUE(locale.ProxyRecense(guid)) << guid.Texte();
  const TRef<IServiceStructurePRV> structures = locale.GetProxyParInterface<IServiceStructurePRV>();
  // The cast succeeds only when the list hands out the implementation object itself. An object
  // that merely forwarded calls through the interface would give null here.
  EXPECT_NE(dynamic_cast<TServiceStructurePRV*>(structures.get()), nullptr);
  // The count of a town's uses reaches the town service through the base's local list.
  EXPECT_NE(
      dynamic_cast<TServiceVille*>(locale.GetProxyParInterface<IServiceIntegriteVille>().get()),
      nullptr);

  // GetProxy, called with the same identifier, is expected to give the generic proxy, whereas the
  // typed getter above gave the implementation. The description of methods and parameters used
  // below is reached through this object.
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      locale.GetProxy(IServiceStructurePRV::IID).get());
  ASSERT_NE(proxy, nullptr);
  // Each row names a method, one of its parameters and the table whose row numbers that parameter
  // carries. The suffix ".Elements" addresses the items of an array parameter, so for
  // CalculerNombreStructures it is the serialiser of one item that is examined, not that of the
  // whole array.
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } numeros[] = {{"CalculerNombreStructures", "ATableauStructures.Elements",
                  TableDeBaseSiPresente<TXiStructurePRV>(*serveur.FBase)},
                 {"ModifierNombreGroupes", "ANumeroStructurePRV",
                  TableDeBaseSiPresente<TXiStructurePRV>(*serveur.FBase)},
                 {"CreerDeRelationMatiereMEF", "ANumeroRelationMatiereMEF",
                  TableDeBaseSiPresente<TXiRelationMatiereMEF>(*serveur.FBase)}};
  // The path goes from the proxy to the service's description, then to the method by name, then to
  // the parameter by its dotted name. A renamed method or parameter therefore has to be renamed in
  // the rows above too.
  for (const auto& attendu : numeros) {
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        proxy->GetInfoServiceInvocable()
            ->GetInfoMethodeDeNom(attendu.Methode)
            ->GetSerialisateurParametre(attendu.Parametre)
            .get());
    // A null means that the parameter is carried by some other kind of serialiser, for instance as
    // a bare integer. The test stops here because the next line dereferences the pointer.
    ASSERT_NE(numero, nullptr) << attendu.Methode << " " << attendu.Parametre;
    // The addresses must match: a serialiser bound to the same kind of table in another base would
    // have the right type and still fail.
    EXPECT_EQ(numero->Table(), attendu.Table) << attendu.Methode;
  }
}

// The forecast services run in the server's base: a father split through the local proxy
// reaches the needs, the alignments, the courses and the forecast teachers of that base.
TEST(FabriquesServicesPrevisionnelMrv, AForecastFatherIsSplitThroughTheServersBase) {
  // One service is followed through its whole life: made from a model, split into two sons, given
  // its structures, then deleted. The calls go through the local services, while most results are
  // read straight from the tables.
  EnregistrerUnitesServeur();
  essai::TBaseServeurEssai serveur;
  TProxiesServicesLocauxMrv& locale = *serveur.FLocale;
  for (const TGUID& guid :
       {IServiceServicePrevisionnel::IID, IServiceStructureClassePrev::IID,
        IServiceAlignementPrevisionnel::IID, IServiceAlignementMatierePrevisionnel::IID,
        IServiceProfesseurPrevisionnel::IID, IServiceRelationServicesPrevisionnels::IID,
        IServiceRelationProfesseurPrevisionnel::IID})
    EXPECT_TRUE(locale.ProxyRecense(guid)) << guid.Texte();
  // The base is given its list of services before the first call, so that work started in one
  // service can reach the others of the same base.
  TSetupBaseXi::SetServices(*serveur.FBase, &locale);
  const TRef<IServiceServicePrevisionnel> services =
      locale.GetProxyParInterface<IServiceServicePrevisionnel>();
  ASSERT_NE(dynamic_cast<TServiceServicePrevisionnel*>(services.get()), nullptr);
  uint32_t matiere = 0;
  locale.GetProxyParInterface<IServiceMatiere>()->Creer("Mathématiques", "MATHS", 0, 0, false,
                                                        false, matiere);
  auto& classes = TableDeBase<TXiClassePrev>(*serveur.FBase);
  TypeClassePrev classe = classes.NouvelArticle();
  classe.Nom = "2A";
  // The class and the subject must exist first, because the model below names both by number.
  const uint32_t classePrev = classes.Creer(classe);
  auto& table = TableDeBase<TXiServicePrevisionnel>(*serveur.FBase);
  TypeServicePrevisionnel modele = table.NouvelArticle();
  modele.NumeroClassePrev = classePrev;
  modele.NumeroMatiere = matiere;
  // The two durations are the input of the split and differ on purpose: 2 hours for the class and
  // 1 hour for the reduced group. One son is expected for each, and the values tell the sons
  // apart.
  modele.DureeClasse = TypeDuree::Heures(2);
  modele.DureeReduite = TypeDuree::Heures(1);
  uint32_t pere = 0;
  // The number of the new row comes back in pere, and the later calls depend on it.
  services->CreerSurModele(modele, pere);
  // The service goes through ModifierPere before CreerFilsDePere, which takes it as the father to
  // split.
  services->ModifierPere(pere, true, pere);
  services->CreerFilsDePere(pere, false);
  // The sons are read from the link table and their order matters: the checks below take index 0
  // as the class son and index 1 as the reduced son.
  const std::vector<uint32_t> fils =
      TableDeBase<TXiRelationServicesPrevisionnels>(*serveur.FBase).Fils(pere, false).Items();
  // The size is asserted because fils[0] and fils[1] are indexed without any further check.
  ASSERT_EQ(fils.size(), 2u);
  EXPECT_EQ(table.Donnees(fils[0]).DureeClasse, TypeDuree::Heures(2));
  EXPECT_EQ(table.Donnees(fils[1]).DureeReduite, TypeDuree::Heures(1));
  auto& alignements = TableDeBase<TXiAlignementPrevisionnel>(*serveur.FBase);
  // The alignment numbers are kept aside because they are needed after the deletion, when the sons
  // can no longer be asked for them.
  std::vector<uint32_t> alignes;
  for (const uint32_t un : fils) {
    const uint32_t alignement = table.AlignementDeService(un);
    EXPECT_TRUE(alignements.ArticleExiste(alignement));
    alignes.push_back(alignement);
    // The way to the teachers runs through the son's subject alignment: its number is read from
    // the son's row and must lead to exactly one forecast teacher row.
    EXPECT_EQ(TableDeBase<TXiProfesseurPrevisionnel>(*serveur.FBase)
                  .ProfesseursPrevDAlignementMatiere(table.Donnees(un).NumeroAlignementMatiere)
                  .size(),
              1u);
  }
  // The structures are asked for the father, not for the sons, and for every kind of duration. The
  // model carried two durations, and two structures are expected on the father.
  locale.GetProxyParInterface<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(
      pere, kTousGenresDureePrev);
  EXPECT_EQ(TableDeBase<TXiRelationStructureServiceClassePrev>(*serveur.FBase)
                .StructuresDeService(pere)
                .size(),
            2u);
  // Only the father is named in the call. The son at index 0 and both remembered alignments must
  // disappear with him.
  services->Supprimer(pere);
  EXPECT_FALSE(table.ArticleExiste(fils[0]));
  for (const uint32_t alignement : alignes) EXPECT_FALSE(alignements.ArticleExiste(alignement));
  // The base lets go of the list before serveur, which holds them both, is destroyed at the end of
  // the scope.
  TSetupBaseXi::SetServices(*serveur.FBase, nullptr);
}

// A daughter linked under a mother through the server's base names it as her mother, and the
// mother names herself; unlinked, each is her own mother again.
TEST(FabriquesServicesPrevisionnelMrv, ACurriculumSubjectLinkedThenUnlinkedIsItsOwnMother) {
  // The test keeps one pair of relations, mere and fille, throughout, and later steps build on
  // values left by earlier ones. Moving a block can therefore change what the following checks
  // should expect.
  EnregistrerUnitesServeur();
  essai::TBaseServeurEssai serveur;
  TProxiesServicesLocauxMrv& locale = *serveur.FLocale;
  for (const TGUID& guid :
       {IServiceRelationMatiereMEF::IID, IServiceRelationRelationsMatiereMEF::IID})
    EXPECT_TRUE(locale.ProxyRecense(guid)) << guid.Texte();
  // Linking changes rows in two tables, the link itself and the mother number of the relations, so
  // the base needs its services before the first link is made.
  TSetupBaseXi::SetServices(*serveur.FBase, &locale);
  const TRef<IServiceRelationMatiereMEF> service =
      locale.GetProxyParInterface<IServiceRelationMatiereMEF>();
  ASSERT_NE(dynamic_cast<TServiceRelationMatiereMEF*>(service.get()), nullptr);
  uint32_t matiere = 0;
  locale.GetProxyParInterface<IServiceMatiere>()->Creer("Mathématiques", "MATHS", 0, 0, false,
                                                        false, matiere);
  auto& niveaux = TableDeBase<TXiNiveau>(*serveur.FBase);
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "2nde";
  auto& mefs = TableDeBase<TXiMEF>(*serveur.FBase);
  TypeMEF mef = mefs.NouvelArticle();
  mef.Code = "20010018110";
  // The level is written first so that the curriculum row can name it by its number.
  mef.NumeroNiveau = niveaux.Creer(niveau);
  const uint32_t numeroMEF = mefs.Creer(mef);
  auto& ponderations = TableDeBase<TXiPonderation>(*serveur.FBase);
  const uint32_t ponderation = ponderations.Creer(TypePonderation{0, 3, 7, false});
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(*serveur.FBase);
  // Both relations are filled with the same subject, curriculum and weighting, so the checks below
  // tell them apart by row number and by what the services write.
  const auto relation = [&] {
    TypeRelationMatiereMEF ligne = relations.NouvelArticle();
    ligne.NumeroMatiere = matiere;
    ligne.NumeroMEF = numeroMEF;
    ligne.NumeroPonderation = ponderation;
    return relations.Creer(ligne);
  };
  const uint32_t mere = relation();
  const uint32_t fille = relation();
  // The row is read again at each call, so the answer reflects the table after the latest service
  // call and not a copy taken earlier.
  const auto mereDe = [&](uint32_t ARelation) {
    return relations.Donnees(ARelation).NumeroRelationMere;
  };

  const TRef<IServiceRelationRelationsMatiereMEF> liens =
      locale.GetProxyParInterface<IServiceRelationRelationsMatiereMEF>();
  uint32_t lien = 0;
  // The mother is passed first and the daughter second; the number of the link comes back in lien.
  liens->Creer(mere, fille, lien);
  auto& familles = TableDeBase<TXiRelationRelationsMatiereMEF>(*serveur.FBase);
  // The link must exist before its row is read on the next line, hence the assertion.
  ASSERT_TRUE(familles.ArticleExiste(lien));
  EXPECT_EQ(familles.Donnees(lien).NumeroRelationFille, fille);
  // A relation at the head of its family holds its own number as mother, not 0. After the link
  // both rows hold the number of mere.
  EXPECT_EQ(mereDe(mere), mere);
  EXPECT_EQ(mereDe(fille), mere);

  liens->Supprimer(lien);
  EXPECT_FALSE(familles.ArticleExiste(lien));
  EXPECT_EQ(mereDe(mere), mere);
  // Removing the link gives the daughter her own number back. A 0 here would be a different state,
  // the one that ModifierRelationMere sets further down.
  EXPECT_EQ(mereDe(fille), fille);

  // A link naming no relation is refused with nothing written.
  const uint32_t liensAvant = familles.NombreArticles();
  // Only two relations were created here, so a number 100 above the second one names no row.
  EXPECT_ANY_THROW(liens->Creer(mere, fille + 100, lien));
  EXPECT_EQ(familles.NombreArticles(), liensAvant);
  EXPECT_EQ(mereDe(mere), mere);
  // The mother is a live relation or none.
  EXPECT_ANY_THROW(service->ModifierRelationMere(fille, fille + 100));
  // The refused change must leave the previous mother in place.
  EXPECT_EQ(mereDe(fille), fille);
  // Zero is accepted where an unknown number is refused: it means no mother, and the column then
  // holds 0 instead of the relation's own number.
  service->ModifierRelationMere(fille, 0);
  EXPECT_EQ(mereDe(fille), 0u);
  // The durations the forecast does not carry are set alone; a whole row keeps its identifier.
  service->ModifierDureeMinimum(fille, TypeDuree::Heures(1));
  // The three durations are 1, 3 and 2 hours, all different, so a method writing into a
  // neighbouring column would be noticed.
  service->ModifierDureeMaximum(fille, TypeDuree::Heures(3));
  service->ModifierDureeDedoublee(fille, TypeDuree::Heures(2));
  EXPECT_EQ(relations.Donnees(fille).DureeMinimum, TypeDuree::Heures(1));
  EXPECT_EQ(relations.Donnees(fille).DureeMaximum, TypeDuree::Heures(3));
  EXPECT_EQ(relations.Donnees(fille).DureeDedoublee, TypeDuree::Heures(2));
  // The mother's row still has the default duration, which shows that only the relation named in
  // the call was written.
  EXPECT_EQ(relations.Donnees(mere).DureeMaximum, TypeDuree{});
  EXPECT_ANY_THROW(service->ModifierDureeMinimum(fille + 100, TypeDuree::Heures(1)));
  // The identifier is noted before the change because the model is copied from the mother and
  // carries her identifier. Copying the model as it stands would lose the daughter's own.
  const uint32_t ident = relations.Donnees(fille).Ident;
  TypeRelationMatiereMEF modele = relations.Donnees(mere);
  // A headcount of 24 marks the model, so its arrival can be seen both in the daughter's row and
  // in the new one.
  modele.Effectif = 24;
  service->ModifierSurModele(fille, modele);
  EXPECT_EQ(relations.Donnees(fille).Effectif, 24u);
  EXPECT_EQ(relations.Donnees(fille).Ident, ident);
  uint32_t copie = 0;
  // The same model now makes a new row instead of filling an existing one, and the new number
  // comes back in copie.
  service->CreerSurModele(modele, copie);
  EXPECT_TRUE(relations.ArticleExiste(copie));
  EXPECT_EQ(relations.Donnees(copie).Effectif, 24u);
  // A headcount reaches the row through the server's base; a missing relation is refused.
  service->ModifierEffectif(fille, 30);
  service->ModifierEffectifParGroupe(fille, 12);
  // The values 30 and 12 differ from each other, and 30 also differs from the 24 left by the
  // model, so neither check can pass on an old value or a swapped column.
  EXPECT_EQ(relations.Donnees(fille).Effectif, 30u);
  EXPECT_EQ(relations.Donnees(fille).EffectifParGroupe, 12u);
  EXPECT_ANY_THROW(service->ModifierEffectif(fille + 100, 30));
  // An election mode reaches the row through the server's base; a weighting that does not
  // exist is refused as such, the row unchanged.
  service->ModifierModaliteDElection(fille, Obligatoire);
  EXPECT_EQ(relations.Donnees(fille).ModaliteDElection, Obligatoire);
  // Zero is not taken as "no weighting", unlike the mother number above. The exact exception type
  // is required, so a failure for another reason does not pass.
  EXPECT_THROW(service->ModifierPonderation(fille, 0), EExceptionArticleInexistant);
  EXPECT_EQ(relations.Donnees(fille).Effectif, 30u);
  // With no structure nor forecast service to carry it to, the discipline is set alone.
  service->ModifierDiscipline(fille, 0);
  // Here zero is an accepted value and is stored as it is.
  EXPECT_EQ(relations.Donnees(fille).NumeroDiscipline, 0u);

  // The proxy carries the relations' numbers as rows of their tables.
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      locale.GetProxy(IServiceRelationMatiereMEF::IID).get());
  ASSERT_NE(proxy, nullptr);
  // ModifierRelationMere appears twice because both of its arguments are relation numbers and each
  // has its own serialiser. CreerManuelle takes curriculum numbers, so its items must point to
  // mefs and not to relations.
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } numeros[] = {{"ModifierRelationMere", "ANumeroRelationMere", &relations},
                 {"ModifierRelationMere", "ANumeroRelationMatiereMEF", &relations},
                 {"SupprimerTableau", "ATableauRelations.Elements", &relations},
                 {"CreerManuelle", "ATableauMEF.Elements", &mefs},
                 {"ModifierPonderation", "ANumeroPonderation", &ponderations}};
  for (const auto& attendu : numeros) {
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        proxy->GetInfoServiceInvocable()
            ->GetInfoMethodeDeNom(attendu.Methode)
            ->GetSerialisateurParametre(attendu.Parametre)
            .get());
    ASSERT_NE(numero, nullptr) << attendu.Methode << '.' << attendu.Parametre;
    // The message gives method and parameter together, since the method name alone would not tell
    // the two ModifierRelationMere rows apart.
    EXPECT_EQ(numero->Table(), attendu.Table) << attendu.Methode << '.' << attendu.Parametre;
  }
  // The list is detached while the base and the list are both still alive.
  TSetupBaseXi::SetServices(*serveur.FBase, nullptr);
}

}  // namespace
}  // namespace calvane
