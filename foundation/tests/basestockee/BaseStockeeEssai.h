#pragma once

// Two client/server tables (classes, and pupils referencing a class) with
// their stored tables, shared by the tests of the stored tables and by the
// fuzz entries that read stored rows and command packets.

#include <boost/describe.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/ConversionNumerosIdents.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane::essai {

struct TypeClasseStockee {
  uint32_t Ident;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeClasseStockee, (), (Ident, Nom))

struct TypeEleveStocke {
  uint32_t Ident;
  std::string Nom;
  uint32_t NumeroClasse;
};
BOOST_DESCRIBE_STRUCT(TypeEleveStocke, (), (Ident, Nom, NumeroClasse))

class TXiClasseStockee : public TXiClientServeur<TypeClasseStockee> {
  // Its descriptor keeps the table name that the stored files and messages show.
  CALVANE_CLASSE(TXiClasse, TXiClientServeur<TypeClasseStockee>)

 public:
  TXiClasseStockee() { FParNom = CreerIndex(true, {"Nom"}); }
  TIndex* FParNom;
};

class TXiEleveStocke : public TXiClientServeur<TypeEleveStocke> {
  // Its descriptor keeps the table name that the stored files and messages show.
  CALVANE_CLASSE(TXiEleve, TXiClientServeur<TypeEleveStocke>)

 public:
  explicit TXiEleveStocke(TXiClasseStockee& AClasses) : FClasses(AClasses) {}
  void DeclarerReferencements() override { DeclarerReferencement("NumeroClasse", &FClasses, true); }
  TXiClasseStockee& FClasses;
};

// A row (Ident, Nom) of classes.
class TRuzClasse : public TRuzXiClientServeur_ {
  CALVANE_CLASSE(TRuzClasse, TRuzXiClientServeur_)

 public:
  TRuzClasse(TXiClasseStockee* AXi, bool AChiffre = false, bool ADetache = false)
      : TRuzXiClientServeur_("CLASSE", {1, 0}, AXi, ADetache), FChiffreEssai(AChiffre) {}

 protected:
  bool EstChiffre() override { return FChiffreEssai; }
  void EcrireLigne(IFormatter& AFormateur) override {
    AFormateur.EcrireLongWord(FLigne.Ident);
    AFormateur.EcrireString(FLigne.Nom);
  }
  void LireLigne(IFormatter& AFormateur) override {
    AFormateur.LireLongWord(FLigne.Ident);
    AFormateur.LireString(FLigne.Nom);
  }
  // A name beginning with "!" gives its row up, for the reason that follows; with "!!", for no
  // reason, as a row merged into another is.
  void ConvertirRuzVersArticle(void* AArticle, TRef<IErreur>& AErreur, uint8_t) override {
    *static_cast<TypeClasseStockee*>(AArticle) = FLigne;
    if (FLigne.Nom.starts_with("!!"))
      AErreur = ::calvane::Creer<TErreurAbandonLectureArticle>();
    else if (FLigne.Nom.starts_with("!"))
      AErreur = ::calvane::Creer<TErreurAbandonLectureArticle>(FLigne.Nom.substr(1));
  }
  void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>&, uint32_t) override {
    FLigne = *static_cast<const TypeClasseStockee*>(AArticle);
  }

 private:
  bool FChiffreEssai;
  TypeClasseStockee FLigne{};
};

// A pupil's row holds the Ident of its class (mandatory), not its number.
class TRuzEleve : public TRuzXiClientServeur_ {
  CALVANE_CLASSE(TRuzEleve, TRuzXiClientServeur_)

 public:
  TRuzEleve(TXiEleveStocke* AXi, TXiClasseStockee* AClasses)
      : TRuzXiClientServeur_("ELEVE", {1, 0}, AXi), FClasses(AClasses), FEleves(AXi) {}

 protected:
  void EcrireLigne(IFormatter& AFormateur) override {
    AFormateur.EcrireLongWord(FIdent);
    AFormateur.EcrireString(FNom);
    AFormateur.EcrireLongWord(FIdentClasse);
  }
  void LireLigne(IFormatter& AFormateur) override {
    AFormateur.LireLongWord(FIdent);
    AFormateur.LireString(FNom);
    AFormateur.LireLongWord(FIdentClasse);
  }
  void ConvertirRuzVersArticle(void* AArticle, TRef<IErreur>& AErreur, uint8_t) override {
    auto& eleve = *static_cast<TypeEleveStocke*>(AArticle);
    eleve.Ident = FIdent;
    eleve.Nom = FNom;
    eleve.NumeroClasse = NumeroDepuisIdent(FClasses, FIdentClasse, true, FEleves, AErreur);
  }
  void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>& AErreur, uint32_t) override {
    const auto& eleve = *static_cast<const TypeEleveStocke*>(AArticle);
    FIdent = eleve.Ident;
    FNom = eleve.Nom;
    FIdentClasse = IdentDepuisNumero(FClasses, eleve.NumeroClasse, true, FEleves, AErreur);
  }

 private:
  TXiClasseStockee* FClasses;
  TXiEleveStocke* FEleves;
  uint32_t FIdent = 0;
  std::string FNom;
  uint32_t FIdentClasse = 0;
};

// The two tables and their stored tables; the stored data are found by name.
class TBaseStockeeEssai : public TObjetInterfacable, public virtual IContexteSerialisation {
  CALVANE_CLASSE(TBaseStockeeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  explicit TBaseStockeeEssai(bool AChiffre = false) {
    FEleves->DeclarerReferencements();
    FRuzClasses = CreerPossede<TRuzClasse>(FClasses.get(), AChiffre);
    FRuzEleves = CreerPossede<TRuzEleve>(FEleves.get(), FClasses.get());
  }
  ~TBaseStockeeEssai() override {
    FRuzEleves.reset();
    FRuzClasses.reset();
  }

  TObjetSerialisable* GetObjetNomme(const std::string& ANom) override {
    if (ANom == "CLASSE") return FRuzClasses.get();
    if (ANom == "ELEVE") return FRuzEleves.get();
    return nullptr;
  }

  std::unique_ptr<TXiClasseStockee> FClasses = CreerPossede<TXiClasseStockee>();
  std::unique_ptr<TXiEleveStocke> FEleves = CreerPossede<TXiEleveStocke>(*FClasses);
  std::unique_ptr<TRuzClasse> FRuzClasses;
  std::unique_ptr<TRuzEleve> FRuzEleves;
};

}  // namespace calvane::essai

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/serialisation/FSTout.h"

namespace calvane::essai {

// A small base-file format: the signature "RZ", the version (count, numbers),
// the product, the version code; then blocks "D" (a datum's name and data)
// and "C" (a command); "F" ends the file.
class TFormatEssai : public TRuzFormatter {
  CALVANE_CLASSE(TFormatEssai, TRuzFormatter)

 public:
  static constexpr uint16_t kSignature = 0x5A52;
  using TRuzFormatter::TRuzFormatter;

  static const TClasseRuzFormatter& ClasseFormat() {
    static const TClasseRuzFormatter classe{
        "TFormatEssai",
        [](uint16_t ASignature, const std::string&, IFormatter&) {
          return ASignature == kSignature;
        },
        [] { return uint8_t{7}; },
        [](TBinaryFormatter& AFormateur) -> std::unique_ptr<TRuzFormatter> {
          return std::make_unique<TFormatEssai>(AFormateur);
        },
        // "ELEVX" is the pupils' table of older files.
        [](const std::string& ANom, const TypeVersion&) {
          return ANom == "ELEVX" ? std::string("ELEVE") : ANom;
        }};
    return classe;
  }

  int32_t LireVersion(TypeVersion& AVersion, uint8_t& AProduit) override {
    GetFlux()->SetPosition(2);
    int32_t nombre = 0;
    LireLongInt(nombre);
    if (nombre < 0 || nombre > 16) throw EReadError("Version invalide");
    AVersion.Numeros.resize(static_cast<size_t>(nombre));
    if (nombre > 0) LireOctets(AVersion.Numeros.data(), nombre);
    LireByte(AProduit);
    int32_t code = 0;
    LireLongInt(code);
    return code;
  }
  void LireEnteteBase(TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    TypeVersion version;
    uint8_t produit = 0;
    LireVersion(version, produit);
  }
  // Writing through the base: the head at the base's version, then blocks "D".
  void EcrireEnteteBase(TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto* base = dynamic_cast<TRuzBase*>(Interroger<IContexteSerialisation>(GetContexte()).get());
    const TypeVersion version = base ? base->GetVersionBase() : TypeVersion();
    EcrireWord(kSignature);
    EcrireLongInt(static_cast<int32_t>(version.Numeros.size()));
    if (!version.Numeros.empty())
      EcrireOctets(version.Numeros.data(), static_cast<int32_t>(version.Numeros.size()));
    EcrireByte(7);
    EcrireLongInt(0);
  }
  void EcrireRuzDonnee(TCustomRuzDonnee& ADonnee, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    EcrireByte('D');
    EcrireString(ADonnee.GetNom());
    ADonnee.Serialiser(*this, TFSTout::Format());
  }
  bool IlResteDesDonnees() override { return Suivant() == 'D'; }
  bool IlResteDesCommandes() override { return Suivant() == 'C'; }
  void LireRuzDonnee(TCustomRuzDonnee*& ADonnee, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    uint8_t bloc = 0;
    LireByte(bloc);
    std::string nom;
    LireString(nom);
    // A block has no size: an unknown datum cannot be passed over.
    ADonnee = &RuzDonneeExigee(*this, nom);
    ADonnee->Deserialiser(*this, TFSTout::Format());
  }
  void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                    TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    uint8_t bloc = 0;
    LireByte(bloc);
    TFormateurCommandes commandes(*GetFlux());
    commandes.SetContexte(GetContexte());
    ACommande = commandes.LireInstance<TCommandeModification>(TFSTout::Format());
  }

  // Writes a whole image of the data and commands.
  static void Ecrire(TStream& AFlux, const TypeVersion& AVersion, int32_t ACode,
                     const std::vector<TCustomRuzDonnee*>& ADonnees,
                     const std::vector<TCommandeModification*>& ACommandes) {
    TBinaryFormatter formateur(AFlux);
    formateur.EcrireWord(kSignature);
    formateur.EcrireLongInt(static_cast<int32_t>(AVersion.Numeros.size()));
    if (!AVersion.Numeros.empty())
      formateur.EcrireOctets(AVersion.Numeros.data(),
                             static_cast<int32_t>(AVersion.Numeros.size()));
    formateur.EcrireByte(7);
    formateur.EcrireLongInt(ACode);
    for (TCustomRuzDonnee* donnee : ADonnees) {
      formateur.EcrireByte('D');
      formateur.EcrireString(donnee->GetNom());
      donnee->Serialiser(formateur, TFSTout::Format());
    }
    for (TCommandeModification* commande : ACommandes) {
      formateur.EcrireByte('C');
      TFormateurCommandes commandes(AFlux);
      commandes.EcrireInstance(commande, TFSTout::Format());
    }
    formateur.EcrireByte('F');
  }

 private:
  uint8_t Suivant() {
    TStream* flux = GetFlux();
    if (flux->Restant() < 1) return 0;
    uint8_t octet = 0;
    LireByte(octet);
    flux->SetPosition(flux->Position() - 1);
    return octet;
  }
};

class TListeFormatsEssai : public TListeRuzFormatterClass {
  CALVANE_CLASSE(TListeFormatsEssai, TListeRuzFormatterClass)

 protected:
  void EnregistrerClasses() override {
    FClasseParDefaut = &TFormatEssai::ClasseFormat();
    FClasses = {&TFormatEssai::ClasseFormat()};
  }
};

// A network base of classes and pupils over tables that it does not own. The
// pupils' stored table exists from version 24.1 on.
class TRuzBaseEssai : public TRuzBase {
  CALVANE_CLASSE(TRuzBaseEssai, TRuzBase)

 public:
  TRuzBaseEssai(TXiClasseStockee& AClasses, TXiEleveStocke& AEleves, TypeVersion AVersionProgramme)
      : TRuzBase(0, Creer<TListeFormatsEssai>(), std::move(AVersionProgramme)),
        FClasses(AClasses),
        FEleves(AEleves) {}

  std::vector<std::string> TablesNonLues;
  // Whether the base keeps its users' parameters in files, and what it writes there.
  bool GererParametres = false;
  std::string ParametresAEcrire = "reglages";
  // The file object's buffers: pending writes, and a flush that the system refuses.
  bool DonneesEnAttente = false;
  bool FlushRefuse = false;
  int32_t Flushs = 0;
  int32_t Patchs = 0;
  bool PatchsConversion = false;
  // Reads that fail as if the commands of a converted base could not be replayed.
  int32_t EchecsConversion = 0;
  std::string Etapes;
  // The user parameters are read from files of the base's own, asked for reading.
  bool ParametresFichiersEnEcriture = false;
  // Each preparation of an opening: the mode, then the pupils held at that moment.
  std::string Preparations;
  // Makes a post-read converter for each load that registers converters.
  std::function<std::unique_ptr<TObjetInterfacable>()> FabriqueConvertisseur;

 protected:
  void InstancierParametres() override {
    DeclarerRuzTable<TRuzClasse>({1, 0}, &FClasses, &FClasses);
    DeclarerRuzTable<TRuzEleve>({24, 1}, &FEleves, &FEleves, &FClasses);
    if (FabriqueConvertisseur && GetConvertisseurs())
      GetConvertisseurs()->AjouterConvertisseur("ConvertisseurEssai", FabriqueConvertisseur());
  }
  void InitialiserTableNonLue(TRuzXi& ATable) override { TablesNonLues.push_back(ATable.GetNom()); }
  void ExecuterPatchs(bool AConversion, TRef<IErreur>& AErreur) override {
    ++Patchs;
    PatchsConversion = AConversion;
    AErreur.Reset();
    if (EchecsConversion > 0) {
      --EchecsConversion;
      throw EExceptionLectureCommandesSurConversion(Creer<TErreur>("commandes non rejouées"));
    }
  }
  bool PreparerOuverture(TypeModeOuvertureFichier AMode) override {
    Preparations += std::to_string(static_cast<int>(AMode)) + ":" +
                    std::to_string(FEleves.NombreArticles()) + ";";
    return true;
  }
  void ApresOuverture() override { Etapes += "ouverte;"; }
  bool ApresOuvertureVersion(const TypeVersion& AVersion) override {
    Etapes += "version:" + AVersion.EnChaine() + ";";
    return true;
  }
  bool GererParametresUtilisateur(bool ALecture) override {
    return GererParametres || (ParametresFichiersEnEcriture && ALecture);
  }
  void EcrireParametresUtilisateur(IFormatter& AFormateur) override {
    AFormateur.EcrireString(ParametresAEcrire);
  }
  void ApresLectureParametresUtilisateur() override { Etapes += "apres parametres;"; }
  bool DonneesFichierEnAttente() override { return DonneesEnAttente; }
  void ViderDonneesFichier() override {
    ++Flushs;
    if (FlushRefuse) throw EExceptionEcritureFichierPhysique(Creer<TErreur>("disque plein"));
    DonneesEnAttente = false;
  }
  void ApresEchecOuverture() override { Etapes += "echec;"; }
  void InitialiserParametresUtilisateur() override { Etapes += "parametres;"; }
  void LireParametresUtilisateurFichiers(TRef<IErreur>& AErreur) override {
    if (!ParametresFichiersEnEcriture) return TRuzBase::LireParametresUtilisateurFichiers(AErreur);
    Etapes += "fichiers parametres;";
  }
  void LireParametresUtilisateur(IFormatter& AFormateur) override {
    std::string texte;
    AFormateur.LireString(texte);
    Etapes += "parametres:" + texte + ";";
  }
  void VerifierApresLecture(TRef<IErreur>& AErreur) override {
    Etapes += "verifiee;";
    TRuzBase::VerifierApresLecture(AErreur);
  }

 private:
  TXiClasseStockee& FClasses;
  TXiEleveStocke& FEleves;
};

}  // namespace calvane::essai
