// Writing and reading a million values through the binary formatters.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {
namespace {

// A hundredth in the smoke run.
const int32_t KNombre = banc::TailleBanc<int32_t>(1'000'000, 10'000);

// Each string is a fixed accented prefix followed by its index, so lengths vary with the number of
// digits: in UTF-8 the prefix takes 16 bytes for 13 characters, and index 42 gives 18 bytes.
std::vector<std::string> Chaines() {
  std::vector<std::string> chaines;
  chaines.reserve(KNombre);
  for (int32_t i = 0; i < KNombre; ++i) chaines.push_back("élève numéro " + std::to_string(i));
  return chaines;
}

// Times writes alone, with no limit beside them. Formateur is any formatter that can be built on a
// TMemoryStream and has EcrireInteger.
template <class Formateur>
void EcrireEntiers(benchmark::State& AEtat) {
  TMemoryStream flux;
  for (auto _ : AEtat) {
    // The stream is emptied in each iteration, so that after the loop its size is that of one
    // pass, as the byte count below the loop requires.
    flux.Clear();
    Formateur formateur(flux);
    for (int32_t i = 0; i < KNombre; ++i) formateur.EcrireInteger(i);
    benchmark::DoNotOptimize(flux.Memory());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
  AEtat.SetBytesProcessed(AEtat.iterations() * flux.Size());
}

// The stream is filled once, outside the timed loop; each iteration then reads the same values
// back from the start.
template <class Formateur>
void LireEntiers(benchmark::State& AEtat) {
  TMemoryStream flux;
  {
    // The writing formatter lives only in this block, so it is gone before a reading one is built
    // on the same stream.
    Formateur formateur(flux);
    for (int32_t i = 0; i < KNombre; ++i) formateur.EcrireInteger(i);
  }
  for (auto _ : AEtat) {
    flux.SetPosition(0);
    // Built after the rewind and anew for each pass: a formatter kept from the pass before would
    // have already read to the end.
    Formateur formateur(flux);
    // Unsigned on purpose: the values 0 to 999,999 add up to 499,999,500,000, which does not fit
    // in 32 bits. Unsigned arithmetic wraps, here to 1,783,293,664, where a signed sum would
    // overflow with undefined behaviour.
    uint32_t somme = 0;
    int32_t valeur = 0;
    for (int32_t i = 0; i < KNombre; ++i) {
      formateur.LireInteger(valeur);
      somme += static_cast<uint32_t>(valeur);
    }
    // The sum depends on each value read, so keeping it stops the compiler from dropping the
    // reads.
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
  AEtat.SetBytesProcessed(AEtat.iterations() * flux.Size());
}

template <class Formateur>
void EcrireChaines(benchmark::State& AEtat) {
  // Built before the loop, so that neither the number formatting nor the allocation of the strings
  // is timed.
  const std::vector<std::string> chaines = Chaines();
  TMemoryStream flux;
  for (auto _ : AEtat) {
    flux.Clear();
    Formateur formateur(flux);
    for (const std::string& chaine : chaines) formateur.EcrireString(chaine);
    benchmark::DoNotOptimize(flux.Memory());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
  AEtat.SetBytesProcessed(AEtat.iterations() * flux.Size());
}

template <class Formateur>
void LireChaines(benchmark::State& AEtat) {
  TMemoryStream flux;
  {
    Formateur formateur(flux);
    // The vector returned by Chaines() lives until the range loop ends, so the references into it
    // stay valid.
    for (const std::string& chaine : Chaines()) formateur.EcrireString(chaine);
  }
  for (auto _ : AEtat) {
    flux.SetPosition(0);
    Formateur formateur(flux);
    // One string receives all the reads of a pass, so its buffer can serve again from one read to
    // the next; it is new in each iteration.
    std::string chaine;
    size_t total = 0;
    for (int32_t i = 0; i < KNombre; ++i) {
      formateur.LireString(chaine);
      total += chaine.size();
    }
    benchmark::DoNotOptimize(total);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
  AEtat.SetBytesProcessed(AEtat.iterations() * flux.Size());
}

// ---- Against memcpy into a kept buffer, in the same run ----------------------------

// The limit's buffer: sized once, written and read with memcpy at a cursor.
struct TTamponLimite {
  // The vector's size is the room available, not the amount written: the bytes past the last write
  // are only zeros from the resize.
  std::vector<char> Octets;
  // One cursor serves both writes and reads. It stands at the end after writing, so it must be set
  // back to 0 before the first read; doing so discards nothing and keeps the room.
  size_t Position = 0;
  void Ecrire(const void* AValeur, size_t ATaille) {
    // Grows to twice the end needed, so resizes become rare. With 4-byte values the first write
    // makes 8 bytes, the second fits exactly, and the third needs 12 and makes 24.
    if (Position + ATaille > Octets.size()) Octets.resize(2 * (Position + ATaille));
    std::memcpy(Octets.data() + Position, AValeur, ATaille);
    Position += ATaille;
  }
  // Copies the value's own bytes, so T must be trivially copyable; a std::string has to go through
  // Ecrire with its length written first.
  template <class T>
  void EcrireValeur(T AValeur) {
    Ecrire(&AValeur, sizeof AValeur);
  }
  // Nothing is checked against the end of the buffer: the caller must read the same types in the
  // same order as they were written, and no more of them.
  template <class T>
  T LireValeur() {
    T valeur;
    // A copy rather than a cast pointer: after a string of arbitrary length the next value may
    // start at an unaligned offset.
    std::memcpy(&valeur, Octets.data() + Position, sizeof valeur);
    Position += sizeof valeur;
    return valeur;
  }
};

// The first lambda is the formatter's pass, the second the limit's. Both restart from an empty
// state, so each pass writes the same 4-byte values.
void EntiersContreMemcpy(benchmark::State& AEtat) {
  TMemoryStream flux;
  TTamponLimite limite;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        flux.Clear();
        TBinaryFormatter formateur(flux);
        for (int32_t i = 0; i < KNombre; ++i) formateur.EcrireInteger(i);
        benchmark::DoNotOptimize(flux.Memory());
      },
      [&] {
        // Only the cursor goes back, so the buffer grows during the first pass alone; later passes
        // are plain copies into memory already sized.
        limite.Position = 0;
        for (int32_t i = 0; i < KNombre; ++i) limite.EcrireValeur(i);
        benchmark::DoNotOptimize(limite.Octets.data());
      });
  // Counts the payload, 4 bytes a value, hence 4,000,000 a pass in the full run. The iteration
  // count comes first and is 64 bits wide, so the product does not overflow an int32_t.
  AEtat.SetBytesProcessed(AEtat.iterations() * KNombre * 4);
}
// The function has no timing loop of its own: the helper drives the iterations, and the library
// uses the times given to it instead of its own clock.
BENCHMARK(EntiersContreMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same KNombre Integers written by the formatter and by the limit, for the reads.
void EcrireEntiersDesDeuxCotes(TMemoryStream& AFlux, TTamponLimite& ALimite) {
  // Both sides are left at their end, so callers rewind the stream and the limit's Position before
  // each reading pass.
  TBinaryFormatter formateur(AFlux);
  for (int32_t i = 0; i < KNombre; ++i) {
    formateur.EcrireInteger(i);
    ALimite.EcrireValeur(i);
  }
}

// One call a value on each side, and the same sum on both, so the addition weighs equally and the
// difference lies in the reads.
void LireEntiersContreMemcpy(benchmark::State& AEtat) {
  TMemoryStream flux;
  TTamponLimite limite;
  EcrireEntiersDesDeuxCotes(flux, limite);
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        flux.SetPosition(0);
        TBinaryFormatter formateur(flux);
        uint32_t somme = 0;
        int32_t valeur = 0;
        for (int32_t i = 0; i < KNombre; ++i) {
          formateur.LireInteger(valeur);
          somme += static_cast<uint32_t>(valeur);
        }
        benchmark::DoNotOptimize(somme);
      },
      [&] {
        limite.Position = 0;
        uint32_t somme = 0;
        for (int32_t i = 0; i < KNombre; ++i)
          somme += static_cast<uint32_t>(limite.LireValeur<int32_t>());
        benchmark::DoNotOptimize(somme);
      });
  AEtat.SetBytesProcessed(AEtat.iterations() * KNombre * 4);
}
BENCHMARK(LireEntiersContreMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same values read as a reader of an array of Integers reads them: at
// once, into the array, then added up; the limit copies them into the array
// with memcpy one by one and adds them up.
void LireTableauEntiersContreMemcpy(benchmark::State& AEtat) {
  TMemoryStream flux;
  TTamponLimite limite;
  EcrireEntiersDesDeuxCotes(flux, limite);
  // Allocated before the measure and sized, not just reserved: LireIntegers writes straight
  // through data(), which needs KNombre existing elements.
  std::vector<int32_t> valeurs(KNombre), valeursLimite(KNombre);
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        flux.SetPosition(0);
        TBinaryFormatter formateur(flux);
        formateur.LireIntegers(valeurs.data(), KNombre);
        uint32_t somme = 0;
        for (int32_t valeur : valeurs) somme += static_cast<uint32_t>(valeur);
        benchmark::DoNotOptimize(somme);
      },
      [&] {
        limite.Position = 0;
        for (int32_t& valeur : valeursLimite) valeur = limite.LireValeur<int32_t>();
        uint32_t somme = 0;
        for (int32_t valeur : valeursLimite) somme += static_cast<uint32_t>(valeur);
        benchmark::DoNotOptimize(somme);
      });
  AEtat.SetBytesProcessed(AEtat.iterations() * KNombre * 4);
}
BENCHMARK(LireTableauEntiersContreMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same values read at the stream's own position (each read stores it and
// the next one loads it back), as the formatter read before it had a cursor of
// its own: the rival of the formatter's reads, in the same run.
void LireEntiersALaPositionDuFluxContreMemcpy(benchmark::State& AEtat) {
  TMemoryStream flux;
  TTamponLimite limite;
  EcrireEntiersDesDeuxCotes(flux, limite);
  TMemoryStream* memoire = &flux;
  // Hides from the compiler which object the pointer designates, so it cannot keep the stream's
  // position in a register across the reads.
  benchmark::DoNotOptimize(memoire);
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        memoire->SetPosition(0);
        uint32_t somme = 0;
        int32_t valeur = 0;
        for (int32_t i = 0; i < KNombre; ++i) {
          // Bypasses the formatter, and so relies on an Integer being exactly 4 consecutive bytes
          // in the stream, with nothing between two values.
          memoire->LireDirectFixe<4>(&valeur);
          somme += static_cast<uint32_t>(valeur);
        }
        benchmark::DoNotOptimize(somme);
      },
      [&] {
        limite.Position = 0;
        uint32_t somme = 0;
        for (int32_t i = 0; i < KNombre; ++i)
          somme += static_cast<uint32_t>(limite.LireValeur<int32_t>());
        benchmark::DoNotOptimize(somme);
      });
  AEtat.SetBytesProcessed(AEtat.iterations() * KNombre * 4);
}
BENCHMARK(LireEntiersALaPositionDuFluxContreMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

// A million short strings, accented as the school's names are, then the same
// strings in plain ASCII: each read checks that its bytes are UTF-8; the limit
// copies the length and the bytes into a kept string with memcpy and checks
// nothing.
void LireChainesContreMemcpy(benchmark::State& AEtat, bool AAccentuees) {
  std::vector<std::string> chaines;
  chaines.reserve(KNombre);
  // The two prefixes have the same 13 characters, but the accented one is 16 bytes in UTF-8 and
  // the plain one 13, so the accented run also copies three more bytes a string.
  for (int32_t i = 0; i < KNombre; ++i)
    chaines.push_back((AAccentuees ? "élève numéro " : "eleve numero ") + std::to_string(i));
  TMemoryStream flux;
  TTamponLimite limite;
  {
    TBinaryFormatter formateur(flux);
    for (const std::string& chaine : chaines) {
      formateur.EcrireString(chaine);
      // The limit has no string format, so the length goes first as 4 bytes: "eleve numero 7"
      // takes 4 + 14 = 18 bytes.
      limite.EcrireValeur(static_cast<int32_t>(chaine.size()));
      limite.Ecrire(chaine.data(), chaine.size());
    }
  }
  // Kept outside the lambdas, one for each side, so their buffers are reused from read to read and
  // from pass to pass.
  std::string lue, lueLimite;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        flux.SetPosition(0);
        TBinaryFormatter formateur(flux);
        size_t total = 0;
        for (int32_t i = 0; i < KNombre; ++i) {
          formateur.LireString(lue);
          // Uses the last byte so that the content counts, not just the length. back() needs a
          // non-empty string, which holds since each one ends with a digit: index 42 adds 50, the
          // code of '2'.
          total += static_cast<unsigned char>(lue.back());
        }
        benchmark::DoNotOptimize(total);
      },
      [&] {
        limite.Position = 0;
        size_t total = 0;
        for (int32_t i = 0; i < KNombre; ++i) {
          const auto taille = static_cast<size_t>(limite.LireValeur<int32_t>());
          // LireValeur has already moved Position past the length, so it points at the first byte
          // of the text; it must then be advanced by hand, since assign does not move it.
          lueLimite.assign(limite.Octets.data() + limite.Position, taille);
          limite.Position += taille;
          total += static_cast<unsigned char>(lueLimite.back());
        }
        benchmark::DoNotOptimize(total);
      });
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
}
// Registers the function under its own name with the given suffix, the last argument being passed
// as AAccentuees.
BENCHMARK_CAPTURE(LireChainesContreMemcpy, accentuees, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LireChainesContreMemcpy, ascii, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Mixes 4-byte and 8-byte fields with a string, so that a pass alternates between kinds of value
// instead of repeating one.
struct TEnregistrementBanc {
  uint32_t Numero;
  int32_t Rang;
  int64_t Total;
  std::string Nom;
  double Note;
  TDateTime Date;
};

constexpr int32_t KNombreEnregistrements = 200'000;

std::vector<TEnregistrementBanc> Enregistrements() {
  std::vector<TEnregistrementBanc> resultat;
  resultat.reserve(KNombreEnregistrements);
  // Index 3 gives 3, -3, 25769803776, "Eleve numero 3", 0.75 and 45003.5. The index is widened to
  // 64 bits before the shift, since shifting an int32_t by 33 is undefined; the totals thus exceed
  // 32 bits from index 1 on.
  for (int32_t i = 0; i < KNombreEnregistrements; ++i)
    resultat.push_back({static_cast<uint32_t>(i), -i, int64_t{i} << 33,
                        "Eleve numero " + std::to_string(i), i * 0.25, 45000.5 + i});
  return resultat;
}

// The order of the fields is the format: the reading loop of LireEnregistrementsContreMemcpy must
// follow it exactly.
void EcrireEnregistrement(TBinaryFormatter& AFormateur, const TEnregistrementBanc& AValeur) {
  AFormateur.EcrireCardinal(AValeur.Numero);
  AFormateur.EcrireInteger(AValeur.Rang);
  AFormateur.EcrireInt64(AValeur.Total);
  AFormateur.EcrireString(AValeur.Nom);
  AFormateur.EcrireDouble(AValeur.Note);
  AFormateur.EcrireDateTime(AValeur.Date);
}

// The same fields in the same order for the limit, with the name's length written by hand. Record
// 3 takes 36 bytes of numbers and length plus 14 of name, 50 in all.
void EcrireEnregistrement(TTamponLimite& ATampon, const TEnregistrementBanc& AValeur) {
  ATampon.EcrireValeur(AValeur.Numero);
  ATampon.EcrireValeur(AValeur.Rang);
  ATampon.EcrireValeur(AValeur.Total);
  ATampon.EcrireValeur(static_cast<int32_t>(AValeur.Nom.size()));
  ATampon.Ecrire(AValeur.Nom.data(), AValeur.Nom.size());
  ATampon.EcrireValeur(AValeur.Note);
  ATampon.EcrireValeur(AValeur.Date);
}

void EnregistrementsContreMemcpy(benchmark::State& AEtat) {
  const std::vector<TEnregistrementBanc> valeurs = Enregistrements();
  TMemoryStream flux;
  TTamponLimite limite;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        flux.Clear();
        TBinaryFormatter formateur(flux);
        for (const auto& valeur : valeurs) EcrireEnregistrement(formateur, valeur);
        benchmark::DoNotOptimize(flux.Memory());
      },
      [&] {
        limite.Position = 0;
        for (const auto& valeur : valeurs) EcrireEnregistrement(limite, valeur);
        benchmark::DoNotOptimize(limite.Octets.data());
      });
  // The size is the formatter's stream after its last pass; the limit's bytes are not counted.
  AEtat.SetBytesProcessed(AEtat.iterations() * flux.Size());
}
BENCHMARK(EnregistrementsContreMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

void LireEnregistrementsContreMemcpy(benchmark::State& AEtat) {
  TMemoryStream flux;
  TTamponLimite limite;
  {
    TBinaryFormatter formateur(flux);
    for (const auto& valeur : Enregistrements()) {
      EcrireEnregistrement(formateur, valeur);
      EcrireEnregistrement(limite, valeur);
    }
  }
  // Both sides read into this one record, so they share the name's buffer and neither pays for
  // allocating its own.
  TEnregistrementBanc lu;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        flux.SetPosition(0);
        TBinaryFormatter formateur(flux);
        uint64_t somme = 0;
        for (int32_t i = 0; i < KNombreEnregistrements; ++i) {
          formateur.LireCardinal(lu.Numero);
          formateur.LireInteger(lu.Rang);
          formateur.LireInt64(lu.Total);
          formateur.LireString(lu.Nom);
          formateur.LireDouble(lu.Note);
          formateur.LireDateTime(lu.Date);
          // The totals add up to about 1.7e20, beyond 64 bits, so the sum is unsigned and wraps.
          // It takes in the name's size, which keeps the string read in use.
          somme += static_cast<uint64_t>(lu.Total) + lu.Nom.size();
        }
        benchmark::DoNotOptimize(somme);
      },
      [&] {
        limite.Position = 0;
        uint64_t somme = 0;
        for (int32_t i = 0; i < KNombreEnregistrements; ++i) {
          lu.Numero = limite.LireValeur<uint32_t>();
          lu.Rang = limite.LireValeur<int32_t>();
          lu.Total = limite.LireValeur<int64_t>();
          const auto taille = static_cast<size_t>(limite.LireValeur<int32_t>());
          lu.Nom.assign(limite.Octets.data() + limite.Position, taille);
          limite.Position += taille;
          lu.Note = limite.LireValeur<double>();
          // Read as a double though written as a TDateTime: this holds only while the two have the
          // same size and representation.
          lu.Date = limite.LireValeur<double>();
          somme += static_cast<uint64_t>(lu.Total) + lu.Nom.size();
        }
        benchmark::DoNotOptimize(somme);
      });
  AEtat.SetBytesProcessed(AEtat.iterations() * flux.Size());
}
BENCHMARK(LireEnregistrementsContreMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

// These registrations use the library's own timing and give absolute speeds, without a limit to
// compare with. Integers are run with both formatters, strings with TBinaryFormatter alone.
BENCHMARK_TEMPLATE(EcrireEntiers, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LireEntiers, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(EcrireEntiers, TBinaryFormatterWithSize)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LireEntiers, TBinaryFormatterWithSize)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(EcrireChaines, TBinaryFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LireChaines, TBinaryFormatter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvane
