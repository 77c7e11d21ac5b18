/*
 * Tests the stored external-file table: the products and versions that have it, the bytes of its
 * rows, its SQL structure and values, and the path handed to the file cache. Several tests concern
 * the calls made to the external-file service: reading a block may ask it to roll back, and
 * writing one asks it to drop its rollback information. TImageAvecServiceFichierExterne puts a
 * recording service behind a proxy in the base's service list, so that the calls received can be
 * compared with those expected. The rollback test also registers a program version, against which
 * the base's version is weighed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/fichiers/RuzTableMrv_FichierExterne.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceFichierExterneEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageFichiersExternes(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("FICHIEREXTERNE")});
}

// Records the calls it receives.
class TServiceFichierExterneEssai : public essai::TServiceFichierExterneNeutre {
  CALVANE_CLASSE(TServiceFichierExterneEssai, essai::TServiceFichierExterneNeutre)

 public:
  void SupprimerRollBackInformations() override { Appels.push_back("SupprimerRollBack"); }
  void RollBack() override { Appels.push_back("RollBack"); }
  void CreerEnregistrement(const std::string& ANomFichierRelatif, uint32_t, int64_t,
                           const std::string&, uint32_t& ANumeroCree) override {
    Appels.push_back("CreerEnregistrement " + ANomFichierRelatif);
    ANumeroCree = 0;
  }
  // Calls in the order received. The tests compare the whole list, so an unexpected call fails
  // them just as a missing one does.
  std::vector<std::string> Appels;
};

class TProxyFichierExterneEssai : public TProxyServiceInvocable {
  CALVANE_CLASSE(TProxyFichierExterneEssai, TProxyServiceInvocable)

 public:
  TProxyFichierExterneEssai() : TProxyServiceInvocable(IServiceFichierExterne::IID, false, -1) {}
  int32_t NombreMethodes() override { return 0; }
  // Calls are meant to reach the implementation set on the proxy; one that was sent here instead
  // would throw.
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets) override {
    throw Exception("appel distant");
  }
};

// The running program's information, withdrawn at the end of the test.
struct TApplicationEssaiFichierExterne {
  explicit TApplicationEssaiFichierExterne(const TypeVersion& AVersion) {
    // The dictionary is shared by the whole process: without the destructor, this entry would
    // still be there for later tests, including the one that expects no program at all.
    TSingletonDictionnaireExtensions::Ajouter(CreerInformationApplicationServeurHttp(AVersion));
  }
  ~TApplicationEssaiFichierExterne() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
};

// A base whose service list holds the recording external-file service.
struct TImageAvecServiceFichierExterne {
  explicit TImageAvecServiceFichierExterne(const TypeVersion& AVersion)
      : Image(ImageFichiersExternes(AVersion, PQS_CALVANE)) {
    TRef<TProxyFichierExterneEssai> proxy = Creer<TProxyFichierExterneEssai>();
    proxy->SetImplementation(Interroger<IInterface>(Service));
    Services.AjouterProxy(proxy);
    // The base gets a pointer to Services, a member of this object, so Services must stay alive
    // and in place as long as that pointer is set.
    TSetupBaseXi::SetServices(*Image.Base, &Services);
  }
  // Runs before the members are destroyed. Services is declared last and goes first, so without
  // this Image would hold a dangling pointer while it is torn down.
  ~TImageAvecServiceFichierExterne() { TSetupBaseXi::SetServices(*Image.Base, nullptr); }

  TXiFichierExterne& Fichiers() { return Image.Base->Table<TXiFichierExterne>(); }
  // Leaves the new row in the base and returns the whole table as a block; the writing also
  // triggers the service call tied to it.
  std::string BlocUneLigne() {
    TypeFichierExterne fichier = Fichiers().NouvelArticle();
    fichier.Genre = 2;
    fichier.CheminRelatif = "a.COU";
    Fichiers().Creer(fichier);
    return Image.EcrireBloc("FICHIEREXTERNE");
  }

  TBaseEtImage Image;
  TRef<TServiceFichierExterneEssai> Service = Creer<TServiceFichierExterneEssai>();
  TListeProxiesServicesInvocables Services;
};

TEST(FichiersExternesStockes, PremiereVersionSelonLeProduit) {
  struct Cas {
    uint8_t Produit;
    TypeVersion Version;
    bool Presente;
  };
  const Cas cas[] = {
      {PQS_MORVEX, {19, 9, 0, 0}, false},  {PQS_MORVEX, {20, 0, 0, 0}, true},
      {PQS_ZAV, {15, 0, 0, 0}, false},     {PQS_ZAV, {16, 0, 0, 0}, true},
      {PQS_CALVANE, {10, 9, 0, 0}, false}, {PQS_CALVANE, {11, 0, 0, 0}, true},
      {PQS_OV, {1, 0, 0, 0}, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(
        ImageFichiersExternes(c.Version, c.Produit).Ruz->GetRuzDonneeParNom("FICHIEREXTERNE") !=
            nullptr,
        c.Presente)
        << int(c.Produit) << " " << int(c.Version.Numeros[0]);
}

TEST(FichiersExternesStockes, LigneOctetParOctet) {
  TypeRuzFichierExterneCP ruz;
  ruz.Ident = 7;
  ruz.Genre = 2;
  ruz.CheminRelatif = "a.COU";
  // The size needs more than 32 bits: 0x1'0000'0005 is written low byte first as 5, 0, 0, 0, 1, 0,
  // 0, 0, which fixes the field at eight bytes.
  ruz.Taille = 0x1'0000'0005;
  ruz.Checksum = "AB";
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzFichierExterneCP>().Ecrire(formateur, &ruz);
  const Octets attendu =
      Entier(7) + Entier(2) + Chaine("a.COU") + Octets{5, 0, 0, 0, 1, 0, 0, 0} + Chaine("AB");
  EXPECT_EQ(Contenu(flux), attendu);
}

TEST(FichiersExternesStockes, LesLignesSeRelisent) {
  TImageAvecServiceFichierExterne source({24, 0, 0, 0});
  const std::string bloc = source.BlocUneLigne();
  // A separate base, so the row found in it can have come only from the bytes of the block.
  TBaseEtImage cible = ImageFichiersExternes({24, 0, 0, 0}, PQS_CALVANE);
  EXPECT_FALSE(cible.LireBloc("FICHIEREXTERNE", bloc));
  auto& fichiers = cible.Base->Table<TXiFichierExterne>();
  const uint32_t numero = fichiers.ChercherParNom(2, "a.COU");
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(fichiers.Donnees(numero).Genre, 2u);
}

TEST(FichiersExternesStockes, RollBackSeulementPourLaMemeVersionDuProgramme) {
  struct Cas {
    TypeVersion Programme;
    TypeVersion Base;
    bool SansRollBack;
    std::vector<std::string> Attendus;
  };
  const Cas cas[] = {
      {{24, 0, 5, 17}, {24, 0, 5, 2}, false, {"RollBack"}},
      {{24, 0, 5, 17}, {24, 0, 5, 17}, false, {"RollBack"}},
      {{24, 0, 5, 17}, {24, 0, 4, 17}, false, {}},
      {{24, 0, 5, 17}, {23, 0, 5, 17}, false, {}},
      {{24, 0, 5, 17}, {24, 0, 5, 17}, true, {}},
  };
  for (const Cas& c : cas) {
    // Declared inside the loop so that its destructor withdraws this version before the next case
    // registers its own.
    TApplicationEssaiFichierExterne application(c.Programme);
    // Written by an image without the service, so that the recorded calls come from the reading
    // alone.
    const std::string bloc =
        ImageFichiersExternes(c.Base, PQS_CALVANE).EcrireBloc("FICHIEREXTERNE");
    TImageAvecServiceFichierExterne image(c.Base);
    if (c.SansRollBack) image.Image.Ruz->ActiverEtat(11);
    image.Image.LireBloc("FICHIEREXTERNE", bloc);
    EXPECT_EQ(image.Service->Appels, c.Attendus)
        << int(c.Base.Numeros[1]) << "." << int(c.Base.Numeros[2]) << " " << c.SansRollBack;
  }
}

TEST(FichiersExternesStockes, SansServiceNiProgrammeAucunRollBack) {
  TBaseEtImage image = ImageFichiersExternes({24, 0, 5, 0}, PQS_CALVANE);
  const std::string bloc = image.EcrireBloc("FICHIEREXTERNE");
  EXPECT_FALSE(image.LireBloc("FICHIEREXTERNE", bloc));
}

TEST(FichiersExternesStockes, LEcritureAbandonneLesCopiesSaufOption) {
  for (const bool copieDetachee : {false, true}) {
    TImageAvecServiceFichierExterne image({24, 0, 0, 0});
    if (copieDetachee) image.Image.Ruz->ActiverEtat(9);
    image.BlocUneLigne();
    // State 9 suppresses the call made on writing. The exact list also shows that making the row
    // in BlocUneLigne does not call the service.
    EXPECT_EQ(image.Service->Appels, copieDetachee ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"SupprimerRollBack"});
  }
}

TEST(FichiersExternesStockes, DescriptionSQL) {
  TBaseEtImage image = ImageFichiersExternes({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzFichierExterne*>(image.Ruz->GetRuzDonneeParNom("FICHIEREXTERNE"));
  ASSERT_TRUE(table);
  TRef<IGestionStructure> gestion = Interroger<IGestionStructure>(table);
  ASSERT_TRUE(gestion);
  // The formats differ in two columns: MySQL gets INTEGER UNSIGNED for IDENT and GENRE, Oracle
  // plain INTEGER. TAILLE is a signed INTEGER in both.
  for (const auto format : {FSSQL_MySQL, FSSQL_Oracle}) {
    TStructureTable structure(format);
    EXPECT_TRUE(gestion->DecrireStructure(structure));
    EXPECT_EQ(structure.Nom(), "ORV_FICHIEREXTERNE");
    const bool mysql = format == FSSQL_MySQL;
    const std::vector<std::pair<std::string, std::string>> attendus = {
        {"IDENT", mysql ? "INTEGER UNSIGNED NOT NULL" : "INTEGER NOT NULL"},
        {"GENRE", mysql ? "INTEGER UNSIGNED NOT NULL" : "INTEGER NOT NULL"},
        {"CHEMINRELATIF", "VARCHAR (255) NOT NULL"},
        {"TAILLE", "INTEGER"},
        {"CHECKSUM", "VARCHAR (65)"},
    };
    ASSERT_EQ(structure.NombreChamps(), 5);
    for (int32_t i = 0; i < 5; ++i) {
      EXPECT_EQ(structure.GetChamp(i)->Nom(), attendus[i].first);
      EXPECT_EQ(structure.GetChamp(i)->GetDeclaration(), attendus[i].second) << attendus[i].first;
    }
    ASSERT_TRUE(structure.ContraintePK());
    EXPECT_EQ(structure.ContraintePK()->Nom(), "PK_ORV_FICHIEREXTERNE");
    ASSERT_EQ(structure.ContraintePK()->NombreChamps(), 1);
    EXPECT_EQ(structure.ContraintePK()->GetChamp(0)->Nom(), "IDENT");
    ASSERT_EQ(structure.NombreIndex(), 1);
    // The unique index covers the same pair that ChercherParNom takes, a kind and a relative path,
    // so one path may occur under two kinds.
    TStructureIndex* index = structure.GetIndex(0);
    EXPECT_EQ(index->Nom(), "IX_ORV_FICHIEREXTERNE");
    EXPECT_TRUE(index->Unique());
    ASSERT_EQ(index->NombreChamps(), 2);
    EXPECT_EQ(index->GetChamp(0)->Nom(), "GENRE");
    EXPECT_EQ(index->GetChamp(1)->Nom(), "CHEMINRELATIF");
  }
}

TEST(FichiersExternesStockes, ValeursSQLDUneLigne) {
  TBaseEtImage image = ImageFichiersExternes({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzFichierExterne*>(image.Ruz->GetRuzDonneeParNom("FICHIEREXTERNE"));
  ASSERT_TRUE(table);
  struct Cas {
    int64_t Taille;
    const char* Litteral;  // null: refused
  };
  // TAILLE has 64 bits in the record but goes to a signed INTEGER column. 2147483647 is the last
  // value that fits; 2^31 is refused, and so is 2^32 + 5, which would pass as 5 if it were cut to
  // 32 bits first.
  const Cas cas[] = {
      {5, "5"},
      {2147483647, "2147483647"},
      {0, "0"},
      {int64_t{1} << 31, nullptr},
      {(int64_t{1} << 32) + 5, nullptr},
  };
  for (const Cas& c : cas) {
    TStructureTable structure(FSSQL_MySQL);
    table->DecrireStructure(structure);
    TValeursStructure valeurs(structure);
    TypeRuzFichierExterneCP ruz;
    ruz.Ident = 12;
    ruz.Genre = 2;
    ruz.CheminRelatif = "Courrier\\l'un.COU";
    ruz.Taille = c.Taille;
    ruz.Checksum = "0123";
    if (!c.Litteral) {
      try {
        table->RemplirValeurs(valeurs, ruz);
        ADD_FAILURE() << c.Taille << " accepted";
      } catch (const Exception& e) {
        // The exception must quote the file's path, which tells which row was refused.
        EXPECT_NE(std::string(e.what()).find("Courrier\\l'un.COU"), std::string::npos) << e.what();
      }
      continue;
    }
    table->RemplirValeurs(valeurs, ruz);
    EXPECT_EQ(valeurs.GetChamp("IDENT")->GetValeur(), "12");
    EXPECT_EQ(valeurs.GetChamp("GENRE")->GetValeur(), "2");
    // The backslash and the quote are both doubled, and the whole value is put between single
    // quotes.
    EXPECT_EQ(valeurs.GetChamp("CHEMINRELATIF")->GetValeur(), "'Courrier\\\\l''un.COU'");
    EXPECT_EQ(valeurs.GetChamp("TAILLE")->GetValeur(), c.Litteral);
    EXPECT_EQ(valeurs.GetChamp("CHECKSUM")->GetValeur(), "'0123'");
  }
}

TEST(FichiersExternesStockes, LeCacheRecoitLeCheminDeLaBase) {
  TBaseEtImage image = ImageFichiersExternes({24, 0, 0, 0}, PQS_CALVANE);
  // A relative path with a redundant part: the cache must end up with the absolute, normalised
  // form, the current directory plus bases/ecole.ruz.
  image.Ruz->SetNomBase("bases/../bases/ecole.ruz");
  image.Ruz->InstancierPourVersion({23, 0, 0, 0}, true);
  auto& fichiers = image.Base->Table<TXiFichierExterne>();
  EXPECT_EQ(fichiers.CacheFichiersExternes(), nullptr);
  // The argument is evaluated first, so the same image writes the table and then reads it back;
  // the cache, null until then, exists afterwards.
  EXPECT_FALSE(image.LireBloc("FICHIEREXTERNE", image.EcrireBloc("FICHIEREXTERNE")));
  ASSERT_NE(fichiers.CacheFichiersExternes(), nullptr);
  // lexically_normal works on the text of the path alone, so the file need not exist.
  const std::filesystem::path attendu =
      (std::filesystem::current_path() / "bases" / "ecole.ruz").lexically_normal();
  EXPECT_EQ(fichiers.CacheFichiersExternes()->FCheminFichierBase, attendu.string());
  EXPECT_EQ(fichiers.NombreArticles(), 0u) << "no row is made";
}

}  // namespace
}  // namespace calvane
