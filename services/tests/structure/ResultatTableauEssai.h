#pragma once

// The check of an array operation's result where one pair succeeded and one failed on a row of
// another table: the result must still be written for a remote caller, and must name no row of
// its own table for the failure.

#include <gtest/gtest.h>

#include "foundation/erreurs/Resultat.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane::essai {

inline void VerifierEchecHorsTable(const TRef<IResultat>& AResultat, TXiClientServeur_& ATable) {
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(AResultat.get());
  ASSERT_NE(tableau, nullptr);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  EXPECT_NO_THROW(tableau->Serialiser(ecriture, TFSTout::Format()));
  EXPECT_EQ(tableau->NombreSucces(), 1);
  ASSERT_EQ(tableau->ArticlesEnErreur().size(), 1u);
  EXPECT_FALSE(ATable.ArticleExiste(tableau->ArticlesEnErreur()[0]));
}

}  // namespace calvane::essai
