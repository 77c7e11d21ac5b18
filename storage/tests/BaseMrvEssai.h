#pragma once

// A reduced school base for the tests of the stored tables: the course table
// and small stand-ins of the tables a course refers to, with its stored image
// made at a chosen version and product.

#include <boost/describe.hpp>
#include <memory>
#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/stockage/RuzFormatter.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/XiMrv.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane::essai {

struct TypeLibelleEssai {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeLibelleEssai, (), (Ident, Libelle))

// Stand-ins found by their class names, as the school base will hold them.
class TXiMatiere : public TXiMrv<TypeLibelleEssai> {
  CALVANE_CLASSE(TXiMatiere, TXiMrv<TypeLibelleEssai>)
};
class TXiPonderation : public TXiMrv<TypeLibelleEssai> {
  CALVANE_CLASSE(TXiPonderation, TXiMrv<TypeLibelleEssai>)
};
class TXiModalite : public TXiMrv<TypeLibelleEssai> {
  CALVANE_CLASSE(TXiModalite, TXiMrv<TypeLibelleEssai>)
};
class TXiSite : public TXiMrv<TypeLibelleEssai> {
  CALVANE_CLASSE(TXiSite, TXiMrv<TypeLibelleEssai>)
};
class TXiAlternance : public TXiMrv<TypeLibelleEssai> {
  CALVANE_CLASSE(TXiAlternance, TXiMrv<TypeLibelleEssai>)
};

class TBaseMrvEssai : public TBaseXi {
 public:
  TBaseMrvEssai() : TBaseXi(0) {}
  TXiMatiere* Matieres = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiSite* Sites = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiCours* Cours = nullptr;
  TXiAnnulationCours* Annulations = nullptr;
  TXiRelationCoursRessource* Relations = nullptr;

 protected:
  template <class X>
  X* Ajouter() {
    auto table = CreerPossede<X>();
    X* brut = table.get();
    AjouterTable(std::move(table));
    return brut;
  }
  void CreerTables() override {
    Matieres = Ajouter<TXiMatiere>();
    Ponderations = Ajouter<TXiPonderation>();
    Modalites = Ajouter<TXiModalite>();
    Sites = Ajouter<TXiSite>();
    Alternances = Ajouter<TXiAlternance>();
    Cours = Ajouter<TXiCours>();
    Annulations = Ajouter<TXiAnnulationCours>();
    Relations = Ajouter<TXiRelationCoursRessource>();
  }
};

class TListeFormatsVide : public TListeRuzFormatterClass {
  CALVANE_CLASSE(TListeFormatsVide, TListeRuzFormatterClass)

 protected:
  void EnregistrerClasses() override {}
};

// A base and its stored image, prepared for reading a base of AVersion
// written by AProduit.
struct TBaseEtImage {
  TBaseEtImage(const TypeVersion& AVersion, uint8_t AProduit,
               std::vector<TInstanciateurTable> AInstanciateurs) {
    Ruz = CreerPossede<TRuzBaseMrv>(*Base, 0, Creer<TListeFormatsVide>(), TypeVersion{24, 0, 0, 0},
                                    std::move(AInstanciateurs));
    Ruz->SetProduitLu(AProduit);
    Ruz->InstancierPourVersion(AVersion, true);
  }
  ~TBaseEtImage() { Ruz.reset(); }

  // The DATA block of a stored table: its head and rows.
  std::string EcrireBloc(const std::string& ANom) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    Ruz->GetRuzDonneeParNom(ANom)->Serialiser(formateur, TFSTout::Format());
    return std::string(flux.Octets());
  }
  // Reads a DATA block into the stored table ANom, as a base read does.
  TRef<IErreur> LireBloc(const std::string& ANom, const std::string& AOctets) {
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TBinaryFormatter formateur(flux);
    TRef<IErreur> erreur;
    Ruz->ActiverEtat(TRuzBase::kEtatLectureDonnees);
    try {
      Ruz->GetRuzDonneeParNom(ANom)->Deserialiser(formateur, TFSTout::Format());
    } catch (EExceptionLectureFichier& e) {
      erreur = Interroger<IErreur>(e.GetResultat());
      if (!erreur) erreur = Creer<TErreur>(e.what());
      Exception = true;
    } catch (EResultat& e) {
      erreur = Interroger<IErreur>(e.GetResultat());
    }
    Ruz->DesactiverEtat(TRuzBase::kEtatLectureDonnees);
    return erreur;
  }

  std::unique_ptr<TBaseMrvEssai> Base = CreerBaseXi<TBaseMrvEssai>();
  std::unique_ptr<TRuzBaseMrv> Ruz;
  // The last read of a block stopped on an exception.
  bool Exception = false;
};

// Every message of an error tree, joined by " | ".
inline std::string Messages(const TRef<IErreur>& AErreur) {
  if (!AErreur) return {};
  std::string texte = AErreur->GetMessage();
  for (const auto& fille : AErreur->GetTousLesResultats()) texte += " | " + fille->GetMessage();
  return texte;
}

}  // namespace calvane::essai
