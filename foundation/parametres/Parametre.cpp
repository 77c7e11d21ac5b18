#include "foundation/parametres/Parametre.h"

namespace calvane {

namespace {

// Held by the data type's meta-information: the parameter class, not counted.
class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
  CALVANE_CLASSE(TAvecClasseParametre, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAvecClasseParametre)

 public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AClasse) : FClasse(AClasse) {}
  TRef<IMetaInfoClasse> GetClasseParametre() override { return FClasse; }
  void SetClasseParametre(IMetaInfoClasse* AClasse) override { FClasse = AClasse; }

 private:
  IMetaInfoClasse* FClasse;
};

// Held by the parameter class's meta-information: its value's data type.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
  CALVANE_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeDonnee)

 public:
  TAvecMetaInfoTypeDonnee(IMetaInfoClasse* AProprietaire, TRef<IMetaInfo> ATypeDonnee)
      : FProprietaire(AProprietaire), FTypeDonnee(std::move(ATypeDonnee)) {}
  // The data type no longer points at a class that goes away.
  ~TAvecMetaInfoTypeDonnee() override {
    if (TRef<IAvecClasseParametre> lien = Interroger<IAvecClasseParametre>(FTypeDonnee)) {
      TRef<IMetaInfoClasse> classe = lien->GetClasseParametre();
      if (classe.get() == FProprietaire) lien->SetClasseParametre(nullptr);
    }
  }
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() override { return FTypeDonnee; }
  void SetMetaInfoTypeDonnee(TRef<IMetaInfo> AMetaInfo) override {
    FTypeDonnee = std::move(AMetaInfo);
  }

 private:
  IMetaInfoClasse* FProprietaire;
  TRef<IMetaInfo> FTypeDonnee;
};

}  // namespace

void TCustomParametre::Assigner(ICustomParametre* ASource) {
  FNom = ASource->GetNom();
  FLibererValeur = ASource->GetLibererValeur();
}

void TCustomParametre::Serialiser(IFormatter& AFormateur,
                                  const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireString(FNom);
  AFormateur.EcrireBoolean(FLibererValeur);
  SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter& AFormateur,
                                    const TCustomFormatSerialisation& AFormat) {
  FNom.clear();
  AFormateur.LireString(FNom);
  AFormateur.LireBoolean(FLibererValeur);
  DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::SerialiserPourTrace(IFormatter& AFormateur) {
  AFormateur.DebutEcritureSection("Nom");
  AFormateur.EcrireString(FNom);
  AFormateur.FinEcritureSection();
  AFormateur.DebutEcritureSection("LibererValeur");
  AFormateur.EcrireBoolean(FLibererValeur);
  AFormateur.FinEcritureSection();
  AFormateur.DebutEcritureSection("Valeur");
  SerialiserValeur(AFormateur, TFSPourTrace::Format());
  AFormateur.FinEcritureSection();
}

void TCustomParametre::LierTypeDonnee(const TRef<IMetaInfoClasse>& AClasse,
                                      const TRef<IMetaInfo>& ATypeDonnee) {
  if (!Interroger<IAvecMetaInfoTypeDonnee>(AClasse)) {
    TRef<TAvecMetaInfoTypeDonnee> lien = Creer<TAvecMetaInfoTypeDonnee>(AClasse.get(), ATypeDonnee);
    AClasse->AjouterExtension(IAvecMetaInfoTypeDonnee::IID, lien.get());
  }
  if (TRef<IAvecClasseParametre> retour = Interroger<IAvecClasseParametre>(ATypeDonnee)) {
    retour->SetClasseParametre(AClasse.get());
  } else {
    TRef<TAvecClasseParametre> lien = Creer<TAvecClasseParametre>(AClasse.get());
    ATypeDonnee->AjouterExtension(IAvecClasseParametre::IID, lien.get());
  }
}

#define CALVANE_CREER_PARAMETRE(Fonction, Classe, Interface, TypeArgument)  \
  TRef<Interface> Fonction(TypeArgument AValeur, const std::string& ANom) { \
    TRef<Classe> p = Creer<Classe>();                                       \
    p->SetValeur(AValeur);                                                  \
    p->SetNom(ANom);                                                        \
    return TRef<Interface>(p.get());                                        \
  }

CALVANE_CREER_PARAMETRE(CreerParametreBooleen, TParametreBooleen, IParametreBooleen, bool)
CALVANE_CREER_PARAMETRE(CreerParametreByteArray, TParametreByteArray, IParametreByteArray,
                        const std::vector<uint8_t>&)
CALVANE_CREER_PARAMETRE(CreerParametreCardinal, TParametreCardinal, IParametreCardinal, uint32_t)
CALVANE_CREER_PARAMETRE(CreerParametreDateTime, TParametreDateTime, IParametreDateTime, TDateTime)
CALVANE_CREER_PARAMETRE(CreerParametreInt64, TParametreInt64, IParametreInt64, int64_t)
CALVANE_CREER_PARAMETRE(CreerParametreInteger, TParametreInteger, IParametreInteger, int32_t)
CALVANE_CREER_PARAMETRE(CreerParametreReal, TParametreReal, IParametreReal, double)
CALVANE_CREER_PARAMETRE(CreerParametreString, TParametreString, IParametreString,
                        const std::string&)

void EnregistrerParametres() {
  TVerrouMetaInfo verrou;
  TCustomParametre::DeclarerMetaInfo<TParametreBooleen>();
  TCustomParametre::DeclarerMetaInfo<TParametreByteArray>();
  TCustomParametre::DeclarerMetaInfo<TParametreCardinal>();
  TCustomParametre::DeclarerMetaInfo<TParametreDateTime>();
  TCustomParametre::DeclarerMetaInfo<TParametreInt64>();
  TCustomParametre::DeclarerMetaInfo<TParametreInteger>();
  TCustomParametre::DeclarerMetaInfo<TParametreIntegerArray>();
  TCustomParametre::DeclarerMetaInfo<TParametreReal>();
  TCustomParametre::DeclarerMetaInfo<TParametreString>();
}

}  // namespace calvane
