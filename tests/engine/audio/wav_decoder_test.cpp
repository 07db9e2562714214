// WAV reading: the four PCM shapes the app accepts, files from other
// writers (extensible header, extra chunks, odd pad bytes), and every way a
// header can be wrong, short or hostile.

#include "engine/audio/wav_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_encoder.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// One file shape and what it must decode to. The data holds bytes in the file's own encoding,
// while the expected samples are 16-bit and interleaved, whatever the file's bit depth.
struct ValidCase {
  const char* label;
  int channels;
  std::uint32_t sampleRate;
  int bits;
  std::vector<std::uint8_t> data;
  std::vector<std::int16_t> expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the label in failures
// instead of a dump of the struct's contents.
void PrintTo(const ValidCase& c, std::ostream* os) {
  *os << c.label;
}

class ValidWav : public ::testing::TestWithParam<ValidCase> {};

// Runs once for each entry of the Shapes list below and checks both the clip's description and its
// samples.
TEST_P(ValidWav, DecodesToSixteenBitSamples) {
  const ValidCase& c = GetParam();
  engine::Result<std::shared_ptr<engine::AudioClip>> clip =
      engine::DecodeWav(PcmWav(c.channels, c.sampleRate, c.bits, c.data), "tone");
  // An assertion rather than an expectation, since the lines below dereference the result.
  ASSERT_TRUE(clip) << clip.ErrorMessage();
  EXPECT_EQ((*clip)->Name(), "tone");
  EXPECT_EQ((*clip)->Channels(), c.channels);
  EXPECT_EQ((*clip)->SampleRate(), static_cast<int>(c.sampleRate));
  // Samples are counted across channels, frames are not: the four samples of Stereo16 make two
  // frames.
  EXPECT_EQ((*clip)->FrameCount(), c.expected.size() / static_cast<std::size_t>(c.channels));
  EXPECT_DOUBLE_EQ((*clip)->DurationSeconds(),
                   static_cast<double>((*clip)->FrameCount()) / c.sampleRate);
  EXPECT_THAT((*clip)->Samples(), ElementsAreArray(c.expected));
}

// Eight-bit samples are unsigned around 128 and are widened by (value - 128) * 256: 255 gives
// 32512, 0 gives -32768 and 64 gives -16384. The label becomes part of the test's name, so it has
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ValidWav,
    ::testing::Values(
        ValidCase{
            "Mono16", 1, 22050, 16, Int16Bytes({0, 32767, -32768, 1234}), {0, 32767, -32768, 1234}},
        ValidCase{
            "Stereo16", 2, 44100, 16, Int16Bytes({100, -100, 200, -200}), {100, -100, 200, -200}},
        // Three bytes: an odd data chunk, followed by its pad byte.
        ValidCase{"Mono8", 1, 8000, 8, {128, 255, 0}, {0, 32512, -32768}},
        ValidCase{"Stereo8", 2, 11025, 8, {128, 0, 255, 64}, {0, -32768, 32512, -16384}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WavDecoder, ReadsWhatTheEncoderWrites) {
  // The samples include both ends of the 16-bit range and small negative values, where a wrong
  // sign or byte order would show.
  auto original =
      engine::AudioClip::FromSamples("chime", 48000, 2, {1, -2, 300, -400, 32767, -32768});
  ASSERT_TRUE(original);
  // The other tests build their files with the fixture; this one ties the decoder to the engine's
  // own encoder, so a change of format on either side must keep the two in step.
  engine::Result<std::shared_ptr<engine::AudioClip>> decoded =
      engine::DecodeWav(engine::EncodeWav(**original), "chime");
  ASSERT_TRUE(decoded) << decoded.ErrorMessage();
  EXPECT_EQ((*decoded)->SampleRate(), 48000);
  EXPECT_EQ((*decoded)->Channels(), 2);
  EXPECT_THAT((*decoded)->Samples(), ElementsAreArray((*original)->Samples()));
}

TEST(WavDecoder, AcceptsTheExtensibleHeaderWithIntegerPcm) {
  // The last argument is the sub-format code; 1 stands for integer PCM here, and the BadWav case
  // with code 3 is refused.
  auto bytes = RiffFile(
      {{"fmt ", ExtensibleFormatBody(2, 44100, 16, 1), {}}, {"data", Int16Bytes({5, -5}), {}}});
  engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::DecodeWav(bytes, "x");
  ASSERT_TRUE(clip) << clip.ErrorMessage();
  EXPECT_THAT((*clip)->Samples(), ElementsAreArray({5, -5}));
}

// The LIST body has five bytes, so a decoder that did not step over the pad byte would read the
// next chunk's header one byte early. With the data first, the samples cannot be interpreted until
// the format has been found.
TEST(WavDecoder, SkipsOtherChunksAndTakesTheChunksInAnyOrder) {
  // An odd-sized LIST chunk (with its pad byte) before the data, the data
  // before the format, and bytes after the RIFF container.
  auto bytes = RiffFile({{"LIST", {'I', 'N', 'F', 'O', 'x'}, {}},
                         {"data", Int16Bytes({7, 8, 9}), {}},
                         {"fmt ", FormatBody(1, 1, 16000, 16), {}}});
  // Appended after RiffFile has written the size, so these bytes lie outside the container and are
  // ignored. The StrayBytes case below raises the size as well, and there the extra bytes are an
  // error.
  bytes.insert(bytes.end(), {'j', 'u', 'n', 'k'});
  engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::DecodeWav(bytes, "x");
  ASSERT_TRUE(clip) << clip.ErrorMessage();
  EXPECT_EQ((*clip)->SampleRate(), 16000);
  EXPECT_THAT((*clip)->Samples(), ElementsAreArray({7, 8, 9}));
}

TEST(WavDecoder, ForgivesAMissingPadByteAtTheVeryEnd) {
  // Three one-byte samples make an odd data chunk, so PcmWav ends the file with a pad byte. The
  // file has 48 bytes and its RIFF size is 40, which drops to 39 below; the low byte can be
  // lowered alone because nothing is borrowed from the next one.
  std::vector<std::uint8_t> bytes = PcmWav(1, 8000, 8, {128, 129, 130});
  bytes.pop_back();  // the pad byte
  // The RIFF size still counts it; a writer that forgets the pad byte
  // usually also leaves it out of that size.
  bytes[4] = static_cast<std::uint8_t>(bytes[4] - 1);
  engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::DecodeWav(bytes, "x");
  ASSERT_TRUE(clip) << clip.ErrorMessage();
  // The data chunk's own size was 3 all along, so no sample is lost with the pad byte.
  EXPECT_EQ((*clip)->FrameCount(), 3u);
}

// A damaged file and a part of the error it must give. The message names the cause, so a file
// refused for some other reason fails the test too.
struct BadCase {
  const char* label;
  std::vector<std::uint8_t> bytes;
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.label;
}

class BadWav : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadWav, IsRefusedWithAClearMessage) {
  engine::Result<std::shared_ptr<engine::AudioClip>> clip =
      engine::DecodeWav(GetParam().bytes, "x");
  // Stops here if the file was accepted, as there would be no error message to read.
  ASSERT_FALSE(clip);
  EXPECT_THAT(clip.ErrorMessage(), HasSubstr(GetParam().message));
}

// Puts a format body in front of data that is valid for mono or stereo 16-bit, so that the format
// is what gets refused. ChunkBytes takes the sizes from the bodies, which keeps the container
// itself consistent.
std::vector<std::uint8_t> WithFormat(std::vector<std::uint8_t> format,
                                     std::vector<std::uint8_t> data = Int16Bytes({1, 2})) {
  return RiffFile({{"fmt ", std::move(format), {}}, {"data", std::move(data), {}}});
}

// Starts from a correct stereo 16-bit format, whose block align is 4, and replaces that field
// alone. It sits at bytes 12 and 13, low byte first, after the tag, the channel count and the two
// four-byte rates.
std::vector<std::uint8_t> WithBlockAlign(std::uint16_t blockAlign) {
  std::vector<std::uint8_t> format = FormatBody(1, 2, 44100, 16);
  format[12] = static_cast<std::uint8_t>(blockAlign);
  format[13] = static_cast<std::uint8_t>(blockAlign >> 8);
  return WithFormat(format);
}

// Most entries start from a well-formed file and damage one thing. RiffSizeTiny claims 2 bytes
// where the WAVE tag alone takes 4, and PartialFrame has 6 bytes for frames of 4. The message for
// FormatSizeHuge has two blanks after fmt because the chunk's id is four characters long and ends
// in one.
INSTANTIATE_TEST_SUITE_P(
    Headers, BadWav,
    ::testing::Values(
        BadCase{"Empty", {}, "not a RIFF/WAVE file"},
        BadCase{"OtherContainer", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
                "not a RIFF/WAVE file"},
        BadCase{"NotWave", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
                "not a RIFF/WAVE file"},
        BadCase{"FloatSamples", WithFormat(FormatBody(3, 1, 44100, 32)), "format tag 3"},
        BadCase{"CompressedSamples", WithFormat(FormatBody(0x55, 1, 44100, 16)), "format tag 85"},
        BadCase{"ExtensibleFloat", WithFormat(ExtensibleFormatBody(1, 44100, 32, 3)),
                "does not hold integer PCM"},
        BadCase{"TwentyFourBits", WithFormat(FormatBody(1, 1, 44100, 24)), "24-bit samples"},
        BadCase{"ThreeChannels", WithFormat(FormatBody(1, 3, 44100, 16)), "3 channels"},
        BadCase{"NoChannels", WithFormat(FormatBody(1, 0, 44100, 16)), "0 channels"},
        BadCase{"ZeroRate", WithFormat(FormatBody(1, 1, 0, 16)), "sample rate 0 Hz"},
        BadCase{"AbsurdRate", WithFormat(FormatBody(1, 1, 0xFFFFFFFF, 16)),
                "sample rate 4294967295 Hz"},
        BadCase{"BlockAlignLies", WithBlockAlign(2), "block align 2"},
        BadCase{"ShortFormat",
                [] {
                  std::vector<std::uint8_t> format = FormatBody(1, 1, 8000, 8);
                  // Cuts off the block align and the bit depth. The chunk's size field says 12 as
                  // well, so the file is not truncated, just too short in its format.
                  format.resize(12);
                  return WithFormat(format);
                }(),
                "fmt chunk is 12 bytes"},
        BadCase{"NoFormat", RiffFile({{"data", Int16Bytes({1}), {}}}), "no fmt chunk"},
        BadCase{"NoData", RiffFile({{"fmt ", FormatBody(1, 1, 8000, 16), {}}}), "no data chunk"},
        BadCase{"EmptyData", WithFormat(FormatBody(1, 1, 8000, 16), {}), "holds no samples"},
        BadCase{"PartialFrame", WithFormat(FormatBody(1, 2, 8000, 16), Int16Bytes({1, 2, 3})),
                "not a whole number of 4-byte frames"},
        BadCase{"RiffSizeHuge", RiffFile({{"fmt ", FormatBody(1, 1, 8000, 16), {}}}, 0xFFFFFFFF),
                "truncated: the RIFF header claims 4294967295 bytes"},
        BadCase{"RiffSizeTiny", RiffFile({}, 2), "too small to hold a WAVE form"},
        BadCase{"DataSizeHuge",
                RiffFile({{"fmt ", FormatBody(1, 1, 8000, 16), {}},
                          {"data", Int16Bytes({1, 2}), 0xFFFFFFF0}}),
                "truncated: the data chunk claims 4294967280 bytes"},
        BadCase{"FormatSizeHuge",
                RiffFile({{"fmt ", FormatBody(1, 1, 8000, 16), 0x7FFFFFFF},
                          {"data", Int16Bytes({1, 2}), {}}}),
                "truncated: the fmt  chunk claims 2147483647 bytes"},
        BadCase{"StrayBytes",
                [] {
                  auto bytes = PcmWav(1, 8000, 16, Int16Bytes({1, 2}));
                  bytes.insert(bytes.end(), {'a', 'b', 'c'});
                  // Raises the RIFF size from 40 to 43, which puts the three bytes inside the
                  // container, where they are too few for an eight-byte chunk header.
                  bytes[4] = static_cast<std::uint8_t>(bytes[4] + 3);
                  return bytes;
                }(),
                "3 stray bytes"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WavDecoder, EveryTruncationOfAValidFileIsAnError) {
  // The twelve data bytes are even in number, so there is no pad byte at the end that could be
  // forgiven: each cut removes part of a header or of a sample.
  std::vector<std::uint8_t> whole = PcmWav(2, 22050, 16, Int16Bytes({1, 2, 3, 4, 5, 6}));
  // Without this check the loop would also pass if the decoder refused the complete file.
  ASSERT_TRUE(engine::DecodeWav(whole, "x"));
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // The cast is there because iterator arithmetic takes a signed offset. Length 0 gives an empty
    // file, and the loop stops one byte short of the whole.
    std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(length));
    EXPECT_FALSE(engine::DecodeWav(cut, "x")) << "cut at " << length << " bytes";
  }
}

// Tests that go through the file system. GoogleTest builds a new fixture for each test, so each
// one gets its own directory object.
class LoadWav : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path path = dir / name;
    // The stream is a temporary destroyed at the end of this statement, so the bytes are flushed
    // and the file closed before the path is handed to the loader. Binary mode keeps line-feed
    // bytes from being translated on platforms that do so.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return path;
  }

  // Inside this namespace, testing means wardlux::testing, which is why GoogleTest's own names are
  // written with a leading ::.
  testing::TempDir dir;
};

TEST_F(LoadWav, NamesTheClipAfterTheFileStem) {
  auto path = Write("click.wav", PcmWav(1, 44100, 16, Int16Bytes({1, 2, 3})));
  engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::AudioClip::LoadWav(path);
  ASSERT_TRUE(clip) << clip.ErrorMessage();
  // DecodeWav is given a name by its caller; here the loader has to derive it from the path,
  // without directory or extension.
  EXPECT_EQ((*clip)->Name(), "click");
  EXPECT_EQ((*clip)->FrameCount(), 3u);
}

TEST_F(LoadWav, ErrorsNameTheFile) {
  auto bad = Write("broken.wav", PcmWav(1, 44100, 24, {0, 0, 0}));
  engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::AudioClip::LoadWav(bad);
  ASSERT_FALSE(clip);
  // The loader must add the path without losing the decoder's reason, so both are looked for in
  // the same message.
  EXPECT_THAT(clip.ErrorMessage(), HasSubstr("broken.wav"));
  EXPECT_THAT(clip.ErrorMessage(), HasSubstr("24-bit"));

  // A file that cannot be opened fails before any decoding, on a different path through the
  // loader, and must be named just the same.
  engine::Result<std::shared_ptr<engine::AudioClip>> missing =
      engine::AudioClip::LoadWav(dir / "missing.wav");
  ASSERT_FALSE(missing);
  EXPECT_THAT(missing.ErrorMessage(), HasSubstr("missing.wav"));
}

TEST_F(LoadWav, RefusesAHugeFileBeforeReadingIt) {
  // Sparse: it takes no disk space, and it must never be read into memory.
  std::filesystem::path path = Write("huge.wav", PcmWav(1, 44100, 16, Int16Bytes({1})));
  // Grows the file to 4 GiB. The shift is done in uintmax_t because it would overflow a 32-bit
  // int. The start is still a valid WAV, and bytes after the container are accepted elsewhere, so
  // the size limit has to be what refuses it.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 32);
  engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::AudioClip::LoadWav(path);
  ASSERT_FALSE(clip);
  EXPECT_THAT(clip.ErrorMessage(), HasSubstr("more than the limit"));
}

// In turn: no samples at all, three samples that do not fill whole stereo frames, three channels,
// and a rate of 10 Hz. The last line is a single stereo frame, the control that shows a small clip
// is not refused for its size.
TEST(AudioClipFromSamples, RefusesShapesNoDeviceCanPlay) {
  EXPECT_FALSE(engine::AudioClip::FromSamples("x", 44100, 1, {}));
  EXPECT_FALSE(engine::AudioClip::FromSamples("x", 44100, 2, {1, 2, 3}));
  EXPECT_FALSE(engine::AudioClip::FromSamples("x", 44100, 3, {1, 2, 3}));
  EXPECT_FALSE(engine::AudioClip::FromSamples("x", 10, 1, {1}));
  EXPECT_TRUE(engine::AudioClip::FromSamples("x", 44100, 2, {1, 2}));
}

}  // namespace
}  // namespace wardlux::testing
