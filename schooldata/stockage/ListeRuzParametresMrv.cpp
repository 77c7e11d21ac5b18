/*
 * Makes one record for each row of kRuzParametresMrv, then reads or writes those records in the
 * same order. The record at position i of the returned vector belongs to row i, and the version
 * test and the place of the deleted articles both rest on that match. The vector holds plain
 * pointers, while the records themselves are handed to ADonnee, which has to outlive the vector's
 * use.
 */
#include "schooldata/stockage/ListeRuzParametresMrv.h"

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/FSTout.h"
#include "schooldata/stockage/RuzParametresBaseMrv.h"

namespace calvane {

namespace {

TParametresBase* BlocRuzParametresMrv(TBaseXi* ABase, std::string_view ABloc) {
  if (!ABase) return nullptr;
  // The class name has to match exactly, so a block of a derived class is not found under its
  // parent's name. Without a match the record is still made, with a null block.
  for (const auto& bloc : ABase->Parametres())
    if (bloc->Classe().Nom == ABloc) return bloc.get();
  return nullptr;
}

}  // namespace

bool RuzParametresMrvPresent(const TDescriptionRuzParametresMrv& ADescription,
                             const TypeVersion& AVersionBase) {
  // The comparison is strict: a row marked Depuis24 is absent from a base whose version equals
  // TypeVersion{24} and present only in later ones.
  return !ADescription.Depuis24 || TypeVersion{24} < AVersionBase;
}

std::vector<TRuzParametresBase*> CreerRuzParametresMrv(TRuzBaseTrans& ARuzBase,
                                                       TRuzDonneeParametresBase& ADonnee,
                                                       std::function<uint8_t()> AProduitLu) {
  std::vector<TRuzParametresBase*> records;
  for (const TDescriptionRuzParametresMrv& description : kRuzParametresMrv) {
    TParametresBase* bloc = BlocRuzParametresMrv(ARuzBase.GetBaseXi(), description.Bloc);
    std::unique_ptr<TRuzParametresBase> record;
    if (description.Scolaire) {
      auto scolaire =
          CreerPossede<TRuzParametresBaseMorvex>(ARuzBase, bloc, std::string(description.Nom));
      // Set before the move, since afterwards the record is held only as its parent class.
      scolaire->SetProduitLu(AProduitLu);
      record = std::move(scolaire);
    } else {
      record = CreerPossede<TRuzParametresBase>(ARuzBase, bloc, std::string(description.Nom));
    }
    // The pointer is taken before the move, which leaves record empty.
    records.push_back(record.get());
    ADonnee.AjouterRuzParametresBase(std::move(record));
  }
  return records;
}

void LireRuzParametresMrv(IFormatter& AFormateur, const std::vector<TRuzParametresBase*>& ARecords,
                          const TypeVersion& AVersionBase, TObjetSerialisable* AArticlesSupprimes) {
  for (size_t i = 0; i < ARecords.size() && i < kRuzParametresMrv.size(); ++i) {
    // This test comes before the version test, so the deleted articles are read at their place
    // even when the record of that position is absent from the base.
    if (i == kPositionArticlesSupprimesRuzParametresMrv && AArticlesSupprimes)
      AArticlesSupprimes->Deserialiser(AFormateur, TFSTout::Format());
    // An absent record takes nothing from the stream, but i still advances, which keeps records
    // and rows aligned.
    if (RuzParametresMrvPresent(kRuzParametresMrv[i], AVersionBase)) ARecords[i]->Lire(AFormateur);
  }
}

void EcrireRuzParametresMrv(IFormatter& AFormateur,
                            const std::vector<TRuzParametresBase*>& ARecords,
                            TObjetSerialisable* AArticlesSupprimes) {
  // Writing has no version test: every record goes out, in the layout that reading expects of a
  // base later than TypeVersion{24}.
  for (size_t i = 0; i < ARecords.size(); ++i) {
    if (i == kPositionArticlesSupprimesRuzParametresMrv && AArticlesSupprimes)
      AArticlesSupprimes->Serialiser(AFormateur, TFSTout::Format());
    ARecords[i]->Ecrire(AFormateur);
  }
}

}  // namespace calvane
