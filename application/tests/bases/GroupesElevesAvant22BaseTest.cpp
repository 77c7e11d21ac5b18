// A base of the school product older than version 22 kept its pupils' groups as membership rows:
// read into a base the server makes, they reach the converter, which after the reading puts each
// pupil in his group again through the pupils' memberships service of the base, a part of his
// class being generated for a group that had none.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"

namespace calvane {
namespace {

using TRangee = std::tuple<uint32_t, TDateTime, TDateTime>;

// Builds the bytes of one stored membership: ident, genre, group, pupil, start, end. The fields
// carry no names, so their order alone tells the reader which is which. AGroupe and AEleve are the
// idents given to the rows, such as 701 and 601, not the row numbers that Creer returns.
Octets LigneGroupe(uint32_t AIdent, uint32_t AGroupe, uint32_t AEleve, TDateTime ADebut,
                   TDateTime AFin) {
  // Parentheses give eight bytes to copy a date into; braces would give a single byte of value 8.
  // The dates are copied as they lie in memory.
  Octets debut(8);
  Octets fin(8);
  std::memcpy(debut.data(), &ADebut, 8);
  std::memcpy(fin.data(), &AFin, 8);
  return Entier(static_cast<int32_t>(AIdent)) + Octets{Groupe} +
         Entier(static_cast<int32_t>(AGroupe)) + Entier(static_cast<int32_t>(AEleve)) + debut + fin;
}

// Holds a server-made base and its image set to version 21, with the default rows that classes and
// pupils refer to. A test adds its classes, groups and pupils first, then calls Lire, since the
// memberships read refer to rows that must already be there.
class GroupesElevesAvant22Base : public ::testing::Test {
 protected:
  // The order matters: the units are registered before anything is instantiated, the base and
  // image exist before their tables are used, and a row that others refer to is created before
  // them.
  GroupesElevesAvant22Base() {
    EnregistrerUnitesServeur();
    FInstanciateur.InstancierBase(1, FBase, FImage);
    dynamic_cast<TRuzBaseMrv&>(*FImage).SetProduitLu(PQS_CALVANE);
    // Version 21 is below 22, which is what makes the reading send group rows to the converter
    // that Lire looks up.
    FImage->InstancierPourVersion(TypeVersion{21, 0, 0, 0}, true);
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(FPremiere, FDerniere, true);
    // The proxies are built on the image's own interface and then handed over to the image, which
    // owns them from there on.
    auto locale = std::make_unique<TProxiesServicesLocauxMrv>(
        nullptr, static_cast<IInterface*>(FImage.get()));
    FImage->SetServicesLocaux(std::move(locale));
    auto& regimes = TableDeBase<TXiRegimeSortie>(*FBase);
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& entetes = TableDeBase<TXiEntete>(*FBase);
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    entetes.SetEntetePrincipal(entetes.Creer(entete));
    auto& fiches = TableDeBase<TXiEtablissement>(*FBase);
    auto& etablissements = TableDeBase<TXiEtablissementBase>(*FBase);
    TypeEtablissementBase principal = etablissements.NouvelArticle();
    // The establishment's own row is created first because the base's row stores its number.
    principal.NumeroEtablissement = fiches.Creer(fiches.NouvelArticle());
    principal.Rang = Et_Principal;
    FEtablissement = etablissements.Creer(principal);
    auto& maquettes = TableDeBase<TXiMaquetteReleve>(*FBase);
    TypeMaquetteReleve standard;
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    // NouvelleClasse reads this number back from the table, so it has to be set before a class is
    // made.
    maquettes.MaquetteStandard = maquettes.Creer(standard);
  }

  // Gives the class a constraints row of its own, while the establishment and the report layout
  // are shared by all classes made here. Returns the row number, which the other rows use to refer
  // to the class.
  uint32_t NouvelleClasse(const std::string& ANom) {
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = ANom;
    auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBase);
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    classe.NumeroEtablissementBase = FEtablissement;
    classe.NumeroMaquetteReleve = TableDeBase<TXiMaquetteReleve>(*FBase).MaquetteStandard;
    return classes.Creer(classe);
  }
  // Creates the pupil and a class membership covering the whole school year. AIdent is what the
  // stored group rows name, whereas the returned row number is what Parties expects: the two are
  // not interchangeable.
  uint32_t NouvelEleve(uint32_t AIdent, uint32_t AClasse) {
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Ident = AIdent;
    eleve.Nom = "E" + std::to_string(AIdent);
    // The qualified name selects the Creer of TCustomXi, which takes a pointer to the row, instead
    // of one declared by the pupils' table.
    const uint32_t numero = eleves.TCustomXi::Creer(&eleve);
    auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    TypeRelationRessourceEleve lien = liens.NouvelArticle();
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = AClasse;
    lien.NumeroEleve = numero;
    lien.DateDebut = FPremiere;
    lien.DateFin = FDerniere;
    liens.Creer(lien);
    return numero;
  }
  // Lists the class parts the pupil belongs to, each with its dates. The bounds 0 and DateInfinie
  // leave no period out, so an unexpected extra membership would show up. Callers compare whole
  // vectors, so order counts as well.
  std::vector<TRangee> Parties(uint32_t AEleve) {
    auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    std::vector<TRangee> rangees;
    for (const uint32_t numero :
         liens.RelationsDEleveDeGenre(AEleve, PartieDivision, 0, DateInfinie)) {
      const TypeRelationRessourceEleve& lien = liens.Donnees(numero);
      rangees.emplace_back(lien.NumeroRessource, lien.DateDebut, lien.DateFin);
    }
    return rangees;
  }
  // Reads the stored memberships as a base read does, then runs every post-read converter of
  // the version read, the groups' converter that the reading fed among them.
  TRef<IErreur> Lire(const Octets& ABloc) {
    TMemoryStream flux;
    flux.Write(ABloc.data(), static_cast<int64_t>(ABloc.size()));
    // Writing leaves the position at the end of the stream; without going back to 0 the formatter
    // would find nothing to read.
    flux.SetPosition(0);
    TBinaryFormatter formateur(flux);
    // The reading state stays active through both the deserialisation and the converters, and is
    // lifted only after they have run.
    FImage->ActiverEtat(TRuzBase::kEtatLectureDonnees);
    FImage->GetRuzDonneeParNom("RELATIONRESSOURCEELEVE")
        ->Deserialiser(formateur, TFSTout::Format());
    const TRef<IConvertisseurPostLecture> convertisseur = Interroger<IConvertisseurPostLecture>(
        dynamic_cast<TRuzBaseMrv&>(*FImage).Convertisseurs()->Get(
            kNomConvertisseurGroupesRelationRessourceEleve));
    TRef<IErreur> erreur;
    // ADD_FAILURE is used with a return because the fatal assertions of GoogleTest only compile in
    // functions returning void.
    if (!convertisseur) {
      ADD_FAILURE() << "a base before 22 reads its group rows into the groups' converter";
      return erreur;
    }
    dynamic_cast<TRuzBaseMrv&>(*FImage).Convertisseurs()->TraiterPostLecture(erreur);
    FImage->DesactiverEtat(TRuzBase::kEtatLectureDonnees);
    return erreur;
  }

  // These initialisers run before the constructor's body, which already uses both dates.
  const TDateTime FPremiere = EncoderDate(2025, 9, 1);
  const TDateTime FDerniere = EncoderDate(2026, 7, 3);
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  // Members are destroyed in reverse order, so the reference to the image is released before the
  // base.
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  uint32_t FEtablissement = 0;
};

// Covers both ways into a group. 6A already has the part LV2 as a component of the group, so its
// pupil must land there; 6B has no part in it, so one must be made for its pupil.
TEST_F(GroupesElevesAvant22Base, EachPupilIsInHisGroupAgainThroughAPartOfHisClass) {
  const uint32_t classeA = NouvelleClasse("6A");
  const uint32_t classeB = NouvelleClasse("6B");
  auto& partitions = TableDeBase<TXiPartition>(*FBase);
  TypePartition partition = partitions.NouvelArticle();
  partition.NumeroClasse = classeA;
  partition.Nom = "Langues";
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  TypePartieDeClasse partie = parties.NouvelArticle();
  partie.Nom = "LV2";
  partie.NumeroClasse = classeA;
  partie.NumeroPartition = partitions.Creer(partition);
  const uint32_t lv2 = parties.Creer(partie);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.Ident = 701;
  groupe.NomCALVANE = "Allemand";
  // The rows read name the group by its ident 701, while the component below needs the row number
  // returned here.
  const uint32_t allemand = groupes.TCustomXi::Creer(&groupe);
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(*FBase);
  TypeRelationGroupeComposante composante = composantes.NouvelArticle();
  composante.NumeroGroupe = allemand;
  composante.NumeroComposante = lv2;
  composante.GenreComposante = PartieDivision;
  composantes.Creer(composante);
  const uint32_t eleveA = NouvelEleve(601, classeA);
  const uint32_t eleveB = NouvelEleve(602, classeB);
  const TDateTime janvier = EncoderDate(2026, 1, 5);

  // Pupil 601 is in the group from 1 September, pupil 602 only from 5 January. The later start
  // shows whether the dates come from the stored row or from the class membership.
  const Octets bloc = Entier(3) + Entier(2) + Octets{'A', 'r', 'T', 'i'} +
                      LigneGroupe(1, 701, 601, FPremiere, FDerniere) + Octets{'A', 'r', 'T', 'i'} +
                      LigneGroupe(2, 701, 602, janvier, FDerniere);
  TParametresConfiguration& configuration =
      *dynamic_cast<TBaseXiMrv&>(*FBase).Blocs().Configuration;
  // The three settings are given known values so that the checks after the reading can tell the
  // one that must change from the two that must not.
  configuration.SetMiseAJourBrevet(true);
  configuration.SetCommentaireBase("Base de 2021");
  configuration.SetAfficherSequences(false);
  const TRef<IErreur> erreur = Lire(bloc);
  // The message is only evaluated when the check fails, so a null error is not dereferenced on
  // success.
  EXPECT_FALSE(erreur) << erreur->GetMessage();
  // The exam update of a base before 24 ran among the converters and switched itself off
  // through the base's configuration service, touching no other setting.
  EXPECT_FALSE(configuration.GetMiseAJourBrevet());
  EXPECT_EQ(configuration.GetCommentaireBase(), "Base de 2021");
  EXPECT_FALSE(configuration.GetAfficherSequences())
      << "lifting the locked weeks for the conversion changes no other setting";

  // The existing part is reused, with the dates of the stored row.
  EXPECT_EQ(Parties(eleveA), (std::vector<TRangee>{{lv2, FPremiere, FDerniere}}));
  const std::vector<uint32_t> deB = composantes.PartiesDeGroupeDansClasse(allemand, classeB);
  // A fatal check, because the lines below index deB[0].
  ASSERT_EQ(deB.size(), 1u) << "a part of 6B was made for the group";
  EXPECT_EQ(parties.Nom(deB[0]), "Allemand");
  // The generated part takes the group's name, but sits in a partition called "Calvane", not in
  // one named after the group.
  EXPECT_EQ(partitions.Nom(parties.NumeroPartition(deB[0])), "Calvane");
  // The membership starts on 5 January as stored, although the pupil has been in 6B since 1
  // September.
  EXPECT_EQ(Parties(eleveB), (std::vector<TRangee>{{deB[0], janvier, FDerniere}}));
}

}  // namespace
}  // namespace calvane
