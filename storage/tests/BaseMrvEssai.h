#pragma once

// The school base for the tests of the stored tables, with its stored image
// made at a chosen version and product.

#include <memory>
#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/RuzFormatter.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane::essai {

// The school base of every catalogue table, with quick access to the course
// tables.
class TBaseMrvEssai : public TBaseTablesEssai {
 public:
  using TBaseTablesEssai::TBaseTablesEssai;

  TXiMatiere* Matieres = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiSite* Sites = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiLibelleCours* Libelles = nullptr;
  TXiCours* Cours = nullptr;
  TXiAnnulationCours* Annulations = nullptr;
  TXiRelationCoursRessource* Relations = nullptr;

  // Two rows in each table a course refers to, Idents 101 and 102 at numbers
  // 1 and 2; the first rows are those a new course points to.
  void RemplirReferencesCours() {
    const auto deux = [](auto& ATable, auto AChanger) {
      ATable.SetDernierIdent(100);
      uint32_t premier = 0;
      for (int rang = 1; rang <= 2; ++rang) {
        auto article = ATable.NouvelArticle();
        AChanger(article, rang);
        const uint32_t numero = ATable.Creer(article);
        if (rang == 1) premier = numero;
      }
      return premier;
    };
    Matieres->SetMatiereVide(deux(*Matieres, [](TypeMatiere& AArticle, int ARang) {
      AArticle.Libelle = "matiere" + std::to_string(ARang);
    }));
    Ponderations->SetPonderationParDefaut(
        deux(*Ponderations, [](TypePonderation& AArticle, int ARang) {
          AArticle.Numerateur = ARang;
          AArticle.Denominateur = 1;
        }));
    Modalites->SetModaliteCG(deux(*Modalites, [](TypeModalite& AArticle, int ARang) {
      AArticle.Code = "M" + std::to_string(ARang);
      if (ARang == 1) AArticle.OrigineCreation = OCMod_Pre_CG;
    }));
    Alternances->DefinirAlternancePredefinie(
        OCA_Vide, deux(*Alternances, [](TypeAlternance& AArticle, int ARang) {
          AArticle.Code = "A" + std::to_string(ARang);
          if (ARang == 1) AArticle.OrigineCreation = OCA_Vide;
        }));
    deux(*Sites,
         [](TypeSite& AArticle, int ARang) { AArticle.Nom = "site" + std::to_string(ARang); });
    deux(*Calendriers, [](TypeCalendrier& AArticle, int ARang) {
      AArticle.Libelle = "calendrier" + std::to_string(ARang);
      AArticle.Rang = static_cast<uint32_t>(ARang);
      AArticle.ModeleCalendrier = ARang == 1 ? Trimestriel : Semestriel;
    });
    deux(*Libelles, [](TypeLibelleCours& AArticle, int ARang) {
      AArticle.Libelle = "L" + std::to_string(ARang);
    });
  }

 protected:
  void CreerTables() override {
    TBaseTablesEssai::CreerTables();
    Matieres = &Table<TXiMatiere>();
    Ponderations = &Table<TXiPonderation>();
    Modalites = &Table<TXiModalite>();
    Sites = &Table<TXiSite>();
    Alternances = &Table<TXiAlternance>();
    Calendriers = &Table<TXiCalendrier>();
    Libelles = &Table<TXiLibelleCours>();
    Cours = &Table<TXiCours>();
    Annulations = &Table<TXiAnnulationCours>();
    Relations = &Table<TXiRelationCoursRessource>();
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
