// The coloured text fragment of a long text: one tag per character, so the building must stay
// linear in the length of the text.
#include "platform/runtime.h"
#include "text/colouredhtml.h"

#include <benchmark/benchmark.h>

namespace {

// Words, blanks, line breaks and a few characters that need escaping or are beyond ASCII.
QString LongText(int characters)
{
  const QString pattern = QString::fromUtf8("The quick <brown> fox & the lazy d\xC3\xB6g \xF0\x9F\x98\x80\r\n");
  QString text;
  text.reserve(characters + pattern.size());
  while (text.size() < characters) text += pattern;
  text.truncate(characters);
  // Never end on half of a surrogate pair.
  if (!text.isEmpty() && text.back().isHighSurrogate()) text.back() = QLatin1Char('x');
  return text;
}

void BM_MultiBlend(benchmark::State &state)
{
  const QString text = LongText(int(state.range(0)));
  const QString list = QStringLiteral("FF0000,FFFF00,00FF00,00FFFF,0000FF,FF00FF,000000,FFFFFF");
  ColouredTextBuilder builder;
  builder.FontSize = 3;
  for (auto _ : state) {
    builder.MultiBlend(text, list);
    benchmark::DoNotOptimize(builder.HTMLCode.constData());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * builder.HTMLCode.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_MultiBlend)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Random(benchmark::State &state)
{
  const QString text = LongText(int(state.range(0)));
  ColouredTextBuilder builder;
  for (auto _ : state) {
    // One stop per letter: the reader walks a list as long as the text.
    builder.ForgetRandomColours();
    builder.Randomize(text);
    benchmark::DoNotOptimize(builder.HTMLCode.constData());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Random)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
