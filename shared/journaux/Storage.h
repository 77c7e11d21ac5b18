#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace calvane {

class TStream;
class TMemoryStream;

// Where a logger's text goes.
class TTextStorage {
 public:
  virtual ~TTextStorage() = default;
  virtual void clear() = 0;
  virtual void ad(std::string_view AStr) = 0;
  // A separator: one blank.
  virtual void ad_() = 0;
  // Ends the line.
  virtual void adln() = 0;
};

// Drops everything.
class TNilStorage : public TTextStorage {
 public:
  void clear() override {}
  void ad(std::string_view) override {}
  void ad_() override {}
  void adln() override {}
};

// Keeps the text in memory; lines end with CR LF.
class TStringStorage : public TTextStorage {
 public:
  void clear() override { FBuffer.clear(); }
  void ad(std::string_view AStr) override { FBuffer += AStr; }
  void ad_() override { FBuffer += ' '; }
  void adln() override { FBuffer += "\r\n"; }
  const std::string& Texte() const { return FBuffer; }

 protected:
  std::string FBuffer;
};

// Hands each finished line (without its line break) to a sink; an unfinished line is handed
// over when the storage goes away.
class TStringBuffer : public TStringStorage {
 public:
  using TypeSortie = std::function<void(const std::string&)>;
  explicit TStringBuffer(TypeSortie AFlush) : FFlush(std::move(AFlush)) {}
  ~TStringBuffer() override;
  void adln() override;

 private:
  TypeSortie FFlush;
};

// Each line to the debugger output (the process's standard error).
class TDebugStorage : public TStringBuffer {
 public:
  TDebugStorage();
};

// Writes the UTF-8 text to a stream it does not own.
class TUTF8StreamStorage : public TTextStorage {
 public:
  explicit TUTF8StreamStorage(TStream& AStream) : FStream(AStream) {}
  void clear() override;
  void ad(std::string_view AStr) override;
  void ad_() override { ad(" "); }
  void adln() override { ad("\r\n"); }

 private:
  TStream& FStream;
};

using TMemStreamStorage = TUTF8StreamStorage;

// Every operation goes to the first storage, then to the second; owns both.
class TDualStorage : public TTextStorage {
 public:
  TDualStorage(std::unique_ptr<TTextStorage> AStorage1, std::unique_ptr<TTextStorage> AStorage2)
      : FStorage1(std::move(AStorage1)), FStorage2(std::move(AStorage2)) {}
  void clear() override;
  void ad(std::string_view AStr) override;
  void ad_() override;
  void adln() override;

 protected:
  std::unique_ptr<TTextStorage> FStorage1;
  std::unique_ptr<TTextStorage> FStorage2;
};

// The debug logger's storage: a memory copy of everything, and an output (none at first).
// FLineEnd is written just before the next line end.
class TDbgStorage : public TDualStorage {
 public:
  TDbgStorage();
  ~TDbgStorage() override;
  void adln() override;
  void SetLineEnd(std::string AFin) { FLineEnd = std::move(AFin); }
  // Replaces (and frees) the output.
  void SetSortie(std::unique_ptr<TTextStorage> ASortie) { FStorage2 = std::move(ASortie); }
  const TMemoryStream& Memoire() const { return *FMemStream; }

 private:
  std::unique_ptr<TMemoryStream> FMemStream;
  std::string FLineEnd;
};

}  // namespace calvane
