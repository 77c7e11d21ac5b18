#include "storage/tables/orientation/LiaisonOrientations.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/chemins/QSPath.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"

namespace calvane {

namespace {

// ORIENTATIONS, NIVEAU, ORIENTATION, SPECIALITE, OPTION, and room for text.
constexpr int kProfondeurMaxOrientations = 8;

class TLecteurOrientations {
 public:
  std::vector<TypeNiveauFichierOrientations> Lire(const TNoeudXml& ARacine) {
    std::vector<TypeNiveauFichierOrientations> niveaux;
    for (const TNoeudXml& noeud : Elements(ARacine, "NIVEAU")) {
      TypeNiveauFichierOrientations& niveau = niveaux.emplace_back();
      niveau.Libelle = noeud.Attribut("Libelle");
      for (const TNoeudXml& enfant : Elements(noeud, "ORIENTATION"))
        niveau.Orientations.push_back(LireOrientation(enfant));
    }
    return niveaux;
  }

 private:
  TypeOrientationFichierOrientations LireOrientation(const TNoeudXml& ANoeud) {
    TypeOrientationFichierOrientations orientation;
    orientation.Libelle = ANoeud.Attribut("Libelle");
    orientation.Cycle = ANoeud.Attribut("Cycle");
    orientation.Nature = ANoeud.Attribut("Nature");
    for (const TNoeudXml& noeud : Elements(ANoeud, "SPECIALITE")) {
      TypeSpecialiteFichierOrientations& specialite = orientation.Specialites.emplace_back();
      specialite.Libelle = noeud.Attribut("Libelle");
      for (const TNoeudXml& option : Elements(noeud, "OPTION"))
        specialite.Options.push_back(
            {option.Attribut("Libelle"), option.Attribut("Libelle2"), option.Attribut("Libelle3")});
    }
    return orientation;
  }

  // The child elements of that name, counted against the file's bound.
  std::vector<TNoeudXml> Elements(const TNoeudXml& AParent, std::string_view ANom) {
    std::vector<TNoeudXml> elements;
    for (TNoeudXml fils = AParent.PremierFils(); fils; fils = fils.Suivant()) {
      if (fils.Type() != TypeNoeudXml::Element || fils.Nom() != ANom) continue;
      if (++FNombreElements > kNombreMaxElementsOrientations)
        throw Exception("Orientations.xml : trop d'éléments");
      elements.push_back(fils);
    }
    return elements;
  }

  size_t FNombreElements = 0;
};

// A file that is not what it should be is refused before the tree is walked.
TLimitesLectureXml LimitesOrientations() {
  TLimitesLectureXml limites;
  limites.FTailleMax = kTailleMaxFichierOrientations;
  limites.FProfondeurMax = kProfondeurMaxOrientations;
  limites.FSansBlancs = true;
  return limites;
}

std::vector<TypeNiveauFichierOrientations> LireDocumentOrientations(const TDocumentXml& ADocument) {
  const TNoeudXml racine = ADocument.ElementDocument();
  if (!racine || racine.Nom() != "ORIENTATIONS")
    throw Exception("Orientations.xml : élément ORIENTATIONS absent");
  return TLecteurOrientations().Lire(racine);
}

class TBaseOrientationsLocale : public TObjetInterfacable, public virtual IBaseOrientations {
  CALVANE_CLASSE(TBaseOrientationsLocale, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseOrientations)

 public:
  explicit TBaseOrientationsLocale(TBaseXi& ABase)
      : FNiveaux(TableDe<TXiNiveau>(ABase)),
        FOrientations(TableDe<TXiOrientation>(ABase)),
        FSpecialites(TableDe<TXiSpecialite>(ABase)),
        FOptions(TableDe<TXiOption>(ABase)),
        FNatures(TableDe<TXiNature>(ABase)),
        FSpecialitesOptions(TableDe<TXiRelationSpecialiteOption>(ABase)),
        FOrientationsNiveaux(TableDe<TXiRelationOrientationNiveau>(ABase)) {}

  uint32_t NiveauDeLibelle(const std::string& ALibelle) override {
    return FNiveaux.NiveauDeLibelle(ALibelle);
  }
  uint32_t CreerNiveau(const std::string& ALibelle) override {
    TypeNiveau niveau = FNiveaux.NouvelArticle();
    niveau.Libelle = ALibelle;
    return FNiveaux.Creer(niveau);
  }
  uint32_t OrientationDeLibelle(const std::string& ALibelle) override {
    return FOrientations.OrientationDeLibelle(ALibelle);
  }
  uint32_t CreerOrientation(const std::string& ALibelle, TypeCycle ACycle) override {
    TypeOrientation orientation = FOrientations.NouvelArticle();
    orientation.Libelle = ALibelle;
    orientation.Cycle = ACycle;
    return FOrientations.Creer(orientation);
  }
  uint32_t SpecialiteDOrientation(uint32_t AOrientation, const std::string& ALibelle) override {
    return FSpecialites.SpecialiteDOrientationEtLibelle(AOrientation, ALibelle);
  }
  uint32_t CreerSpecialite(const std::string& ALibelle, uint32_t AOrientation) override {
    TypeSpecialite specialite = FSpecialites.NouvelArticle();
    specialite.Libelle = ALibelle;
    specialite.NumeroOrientation = AOrientation;
    return FSpecialites.Creer(specialite);
  }
  uint32_t OptionDeLibelles(const TypeOptionFichierOrientations& AOption) override {
    return FOptions.OptionDeTextes(AOption.Libelle, AOption.Libelle2, AOption.Libelle3);
  }
  uint32_t CreerOption(const TypeOptionFichierOrientations& AOption) override {
    TypeOption option = FOptions.NouvelArticle();
    option.Option1 = AOption.Libelle;
    option.Option2 = AOption.Libelle2;
    option.Option3 = AOption.Libelle3;
    return FOptions.Creer(option);
  }
  bool SpecialiteEtOptionLiees(uint32_t ASpecialite, uint32_t AOption) override {
    for (const uint32_t numero : FSpecialitesOptions.ListeNumeros()) {
      const TypeRelationSpecialiteOption& lien = FSpecialitesOptions.Donnees(numero);
      if (lien.NumeroSpecialite == ASpecialite && lien.NumeroOption == AOption) return true;
    }
    return false;
  }
  void LierSpecialiteOption(uint32_t AOption, uint32_t ASpecialite) override {
    TypeRelationSpecialiteOption lien = FSpecialitesOptions.NouvelArticle();
    lien.NumeroSpecialite = ASpecialite;
    lien.NumeroOption = AOption;
    FSpecialitesOptions.Creer(lien);
  }
  uint32_t NatureDeLibelle(const std::string& ALibelle) override {
    return FNatures.NatureDeLibelle(ALibelle);
  }
  uint32_t CreerNature(const std::string& ALibelle) override {
    TypeNature nature = FNatures.NouvelArticle();
    nature.Libelle = ALibelle;
    return FNatures.Creer(nature);
  }
  void LierOrientationNiveau(uint32_t AOrientation, uint32_t ANiveau, uint32_t ANature) override {
    for (const uint32_t numero : FOrientationsNiveaux.ListeNumeros()) {
      const TypeRelationOrientationNiveau& lien = FOrientationsNiveaux.Donnees(numero);
      if (lien.NumeroOrientation == AOrientation && lien.NumeroNiveau == ANiveau &&
          lien.NumeroNature == ANature)
        return;
    }
    TypeRelationOrientationNiveau lien = FOrientationsNiveaux.NouvelArticle();
    lien.NumeroOrientation = AOrientation;
    lien.NumeroNiveau = ANiveau;
    lien.NumeroNature = ANature;
    FOrientationsNiveaux.Creer(lien);
  }

 private:
  template <class X>
  static X& TableDe(TBaseXi& ABase) {
    auto* table = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
    if (!table) throw Exception("Table inexistante : " + std::string(X::ClasseStatique().Nom));
    return *table;
  }

  TXiNiveau& FNiveaux;
  TXiOrientation& FOrientations;
  TXiSpecialite& FSpecialites;
  TXiOption& FOptions;
  TXiNature& FNatures;
  TXiRelationSpecialiteOption& FSpecialitesOptions;
  TXiRelationOrientationNiveau& FOrientationsNiveaux;
};

// A creation that gives no row is a failure: what follows would refer to
// nothing.
uint32_t Cree(uint32_t ANumero, std::string_view AQuoi, const std::string& ALibelle) {
  if (ANumero == 0)
    throw Exception("Création impossible (" + std::string(AQuoi) + ") : " + ALibelle);
  return ANumero;
}

}  // namespace

std::vector<TypeNiveauFichierOrientations> LireFichierOrientations(std::string_view AContenu) {
  return LireDocumentOrientations(TDocumentXml::Charger(AContenu, LimitesOrientations()));
}

TypeCycle CycleDepuisTexteOrientations(std::string_view ACycle) {
  if (ACycle == "C" || ACycle == "c") return CycleCourt;
  if (ACycle == "L" || ACycle == "l") return CycleLong;
  return CycleIndetermine;
}

TRef<IBaseOrientations> CreerBaseOrientationsLocale(TBaseXi& ABase) {
  return Creer<TBaseOrientationsLocale>(ABase);
}

void ChargerOrientations(const std::vector<TypeNiveauFichierOrientations>& ANiveaux,
                         IBaseOrientations& ABase) {
  for (const TypeNiveauFichierOrientations& niveauFichier : ANiveaux) {
    uint32_t niveau = ABase.NiveauDeLibelle(niveauFichier.Libelle);
    if (niveau == 0)
      niveau = Cree(ABase.CreerNiveau(niveauFichier.Libelle), "niveau", niveauFichier.Libelle);
    for (const TypeOrientationFichierOrientations& orientationFichier :
         niveauFichier.Orientations) {
      uint32_t orientation = ABase.OrientationDeLibelle(orientationFichier.Libelle);
      if (orientation == 0)
        orientation =
            Cree(ABase.CreerOrientation(orientationFichier.Libelle,
                                        CycleDepuisTexteOrientations(orientationFichier.Cycle)),
                 "orientation", orientationFichier.Libelle);
      for (const TypeSpecialiteFichierOrientations& specialiteFichier :
           orientationFichier.Specialites) {
        uint32_t specialite = ABase.SpecialiteDOrientation(orientation, specialiteFichier.Libelle);
        if (specialite == 0)
          specialite = Cree(ABase.CreerSpecialite(specialiteFichier.Libelle, orientation),
                            "spécialité", specialiteFichier.Libelle);
        for (const TypeOptionFichierOrientations& optionFichier : specialiteFichier.Options) {
          uint32_t option = ABase.OptionDeLibelles(optionFichier);
          if (option == 0)
            option = Cree(ABase.CreerOption(optionFichier), "option", optionFichier.Libelle);
          if (!ABase.SpecialiteEtOptionLiees(specialite, option))
            ABase.LierSpecialiteOption(option, specialite);
        }
      }
      uint32_t nature = ABase.NatureDeLibelle(orientationFichier.Nature);
      if (nature == 0)
        nature =
            Cree(ABase.CreerNature(orientationFichier.Nature), "nature", orientationFichier.Nature);
      ABase.LierOrientationNiveau(orientation, niveau, nature);
    }
  }
}

bool ChargerFichierOrientations(const std::string& AFichier, IBaseOrientations& ABase) {
  if (!TPath::Exists(AFichier)) return false;
  try {
    ChargerOrientations(
        LireDocumentOrientations(TDocumentXml::ChargerFichier(AFichier, LimitesOrientations())),
        ABase);
    return true;
  } catch (const std::exception& e) {
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Base", "Anomalie", 1, AFichier + " : " + e.what(),
                       "Chargement des orientations interrompu");
    return false;
  }
}

void TGestionnaireArticlesInitiauxOrientation::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  const std::string fichier = FFichier.empty()
                                  ? TPath::RepertoireModule() + std::string(kNomFichierOrientations)
                                  : FFichier;
  const TRef<IBaseOrientations> base = CreerBaseOrientationsLocale(FBase);
  ChargerFichierOrientations(fichier, *base);
}

}  // namespace calvane
