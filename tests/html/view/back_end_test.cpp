/*
 * Checks the Qt side of the viewer, its fonts, canvas, picture files and halftone palette, by
 * painting into images and reading the pixels back. Ink finds the box that a drawing leaves on
 * white, and PaintedOverWhite returns a row of pixels, so clear parts of a picture show as white.
 * The picture tests build their files byte by byte or with an encoder, write them to a scratch
 * folder and load them through LoadImageAndMask or LoadImageFile. Where memory counts, a
 * BoundedAccount records how much was charged at the peak and at the end.
 */
#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include "html/view/halftone.h"
#include "html/view/picture_files.h"
#include "html/view/qt_canvas.h"
#include "html/view/qt_fonts.h"
#include "html/view/qt_picture.h"
#include "html/view/qt_types.h"
#include "html/view/view_fixture.h"
#include "support/bounded_account.h"

namespace tovrik::html {
namespace {

using namespace std::string_literals;

// The box around all that a drawing leaves on white, in the canvas's pixels.
QRectF Ink(const std::function<void(Canvas&)>& draw, int scale = 1) {
    const QRect area(0, 0, 1200, 60);
    QImage image = Solid(area.width() * scale, area.height() * scale, Qt::white);
    // With this ratio the painter works in the units of the area at any scale, and at scale 2 each
    // unit covers two pixels.
    image.setDevicePixelRatio(scale);
    {
        // The block ends the painter before the pixels are read below.
        QPainter painter(&image);
        QtCanvas canvas(painter, ToRect(area));
        draw(canvas);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // Back from image pixels to canvas units. If nothing was drawn the box stays null, which the
    // callers see as an empty rectangle.
    return QTransform::fromScale(1.0 / scale, 1.0 / scale).mapRect(QRectF(ink));
}

TEST(QtFonts, TextIsPaintedAsWideAsItIsMeasuredAtEveryScale) {
    QtFonts fonts;
    const std::string text =
        "AVATAR office To Wo \xA0 caf\xE9 \x01\xAD\x81 illegible little mill lilies |";
    for (const char* name : {"Times New Roman", "Courier New", "MS Sans Serif"}) {
        for (const FontStyle style : {FontStyle{}, FontStyle{.Bold = true}}) {
            const Typeface& face = fonts.Font(name, 11, style);
            // Where the closing bar should start according to the measured widths. Its ink lies
            // inside its own cell, so finding it there proves that all characters before it were
            // painted as wide as they were measured.
            const auto lastPlace = static_cast<double>(face.TextWidth(text) - face.Advance('|'));
            for (const int scale : {1, 2}) {
                const QRectF ink = Ink(
                    [&](Canvas& canvas) {
                        canvas.DrawText({0, 30}, text, face, clBlack, {});
                    },
                    scale);
                EXPECT_GT(ink.right(), lastPlace) << name << scale;
                EXPECT_LE(ink.right(), lastPlace + face.Advance('|') + 1) << name << scale;
                // The text is drawn with its baseline at 30, so its ink must stay between Descent
                // below that and TextHeight above the lower edge.
                EXPECT_GE(ink.top(), 30 + face.Descent - face.TextHeight);
                EXPECT_LE(ink.bottom(), 30 + face.Descent);
            }
        }
    }
}

TEST(QtFonts, BlanksAndControlsLeaveNoMarkButTheUnderline) {
    QtFonts fonts;
    const auto inkOf = [&](FontStyle style) {
        return Ink([&](Canvas& canvas) {
            // The suffix s is needed because the text starts with a zero byte, at which a plain
            // literal would end.
            canvas.DrawText({5, 30}, "\0\x01\t\x7F\x81\xAD \xA0"s, fonts.Font("Arial", 12, style),
                            clBlack, {});
        });
    };
    EXPECT_TRUE(inkOf({}).isEmpty());
    const QRectF underline = inkOf({.Underline = true});
    EXPECT_EQ(underline.left(), 5);
    // Of the eight characters the two blanks take room, 0xA0 as much as the ordinary one, and the
    // others have no width.
    EXPECT_EQ(underline.width(), 2 * fonts.Font("Arial", 12, {}).Advance(' '));
    EXPECT_GT(underline.top(), 30);
}

TEST(QtFonts, NamesFindSensibleFacesAndShareThem) {
    QtFonts fonts;
    // The address is returned so that the comparisons below tell whether two names share one face,
    // not merely whether two faces look alike.
    const auto face = [&](const char* name) { return &fonts.Font(name, 12, {}); };
    EXPECT_EQ(face("Courier New")->Advance('i'), face("Courier New")->Advance('W'));
    EXPECT_NE(face("Arial"), face("Times New Roman"));
    // A list of names gives the first one that is known, without regard to case or quotes. Names
    // that lead nowhere fall back to Times New Roman.
    for (const char* sans : {"MS Sans Serif", "System", "ARIAL, Helvetica", "Nonesuch, 'arial'"}) {
        EXPECT_EQ(face(sans), face("Arial")) << sans;
    }
    for (const char* unknown : {"", ",", "Nonesuch", "\xFF\"", "times new roman"}) {
        EXPECT_EQ(face(unknown), face("Times New Roman")) << unknown;
    }
    // At 96 pixels to the inch, 12 points are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(face("Arial")->WidgetFont.pixelSize(), 16);
}

TEST(QtCanvas, ClipsTextAndStretchesPicturesFarBeyondTheWindow) {
    QtFonts fonts;
    const std::string endless(100'000, 'W');
    const QRectF text = Ink([&](Canvas& canvas) {
        // The text starts 500,000 to the left, and a W at this size is far wider than 5 pixels, so
        // the 100,000 letters reach across the whole clip. Ink must then fill it from 100 to 200
        // and go no further.
        canvas.DrawText({-500'000, 30}, endless, fonts.Font("Arial", 12, {}), clBlack,
                        Rect{100, 0, 200, 60});
    });
    EXPECT_NEAR(text.left(), 100, 2);
    EXPECT_NEAR(text.right(), 200, 2);

    QImage halves = Solid(2, 1, Qt::white);
    halves.setPixelColor(0, 0, Qt::black);
    for (const int scale : {1, 2}) {
        const QRectF picture = Ink(
            [&](Canvas& canvas) {
                // The two pixels are stretched to 16,000 each, so black ends at -15,500 + 16,000 =
                // 500 and white follows. The right edge of the ink therefore shows whether the
                // visible part was cut from the right place of the picture.
                canvas.DrawPicture(Rect::At({-15'500, -30'000}, {32'000, 32'000}),
                                   QtPicture(halves));
            },
            scale);
        EXPECT_EQ(picture.height(), 60);
        EXPECT_EQ(picture.left(), 0);
        EXPECT_NEAR(picture.right(), 500, 16) << scale;
    }
}

// Two pixels, of the first and the second colour of `table`, with `extensions` between the table
// and the picture.
std::string Gif(const std::string& table, const std::string& extensions) {
    // The suffix s on these literals keeps the zero bytes; without it the text would end at the
    // first one.
    return "GIF89a\x02\0\x01\0\x80\0\0"s + table + extensions +
           "\x2C\0\0\0\0\x02\0\x01\0\0\x02\x02\x44\x0A\0\x3B"s;
}

// The picture painted over white, stretched to `width` by one pixel.
std::vector<QRgb> PaintedOverWhite(const Picture& picture, int width = 2) {
    QImage image = Solid(width, 1, Qt::white);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter, Rect{0, 0, width, 1});
        canvas.DrawPicture(Rect{0, 0, width, 1}, picture);
    }
    std::vector<QRgb> pixels;
    for (int x = 0; x < width; ++x) {
        pixels.push_back(image.pixel(x, 0));
    }
    return pixels;
}

TEST(PictureFiles, AGifIsTransparentInThePixelsOfItsTransparentIndex) {
    constexpr QRgb kWhite = 0xFFFFFFFF;
    constexpr QRgb kRed = 0xFFFF0000;
    constexpr QRgb kBlue = 0xFF0000FF;
    constexpr QRgb kBlack = 0xFF000000;
    const std::string redBlue = "\xFF\0\0\0\0\xFF"s;
    const auto control = [](char flags, char index) {
        return "\x21\xF9\x04"s + flags + "\0\0"s + index + '\0';
    };
    const std::string comment = "\x21\xFE\x05hello\0"s;
    // The index decides and not the colour: with one colour twice, the first pixel is clear and
    // the second stays black. A comment before or after the control changes nothing. An index that
    // no pixel uses leaves nothing clear.
    const struct {
        const char* Name;
        std::string Bytes;
        std::vector<QRgb> Shown;
    } cases[] = {
        {"second clear", Gif(redBlue, control(1, 1)), {kRed, kWhite}},
        {"after a comment", Gif(redBlue, comment + control(1, 1)), {kRed, kWhite}},
        {"before a comment", Gif(redBlue, control(1, 0) + comment), {kWhite, kBlue}},
        {"one colour twice", Gif("\0\0\0\0\0\0"s, control(1, 0)), {kWhite, kBlack}},
        {"no control", Gif(redBlue, comment), {kRed, kBlue}},
        {"flag off", Gif(redBlue, control(0, 1)), {kRed, kBlue}},
        {"index unused", Gif(redBlue, control(1, '\xFF')), {kRed, kBlue}},
    };
    const ScratchFolder folder;
    for (const auto& test : cases) {
        const LoadedPicture picture = LoadImageAndMask(folder.Write("a.GIF", test.Bytes));
        ASSERT_TRUE(picture.Bitmap) << test.Name;
        // Transparent must be set only if some pixel really is clear, so the cases that show red
        // and blue unchanged expect null.
        const bool marksAny = test.Shown != std::vector{kRed, kBlue};
        EXPECT_EQ(picture.Transparent != nullptr, marksAny) << test.Name;
        EXPECT_EQ(PaintedOverWhite(picture.Transparent ? *picture.Transparent : *picture.Bitmap),
                  test.Shown)
            << test.Name;
        // Opaque, as for tiling and printing, the clear pixels show the colour of their index.
        const std::vector<QRgb> opaque = PaintedOverWhite(*picture.Bitmap);
        EXPECT_EQ(std::ranges::count(opaque, kWhite), 0) << test.Name;
    }
    // Stretched, each pixel of the picture decides for the pixels that it covers.
    const LoadedPicture picture = LoadImageAndMask(folder.Write("b.gif", cases[0].Bytes));
    EXPECT_EQ(PaintedOverWhite(*picture.Transparent, 4), (std::vector{kRed, kRed, kWhite, kWhite}));
    // A cut file may load or fail, but it must never give a transparent picture without the opaque
    // one.
    for (std::size_t length = 0; length < cases[0].Bytes.size() - 4; ++length) {
        const LoadedPicture cut =
            LoadImageAndMask(folder.Write("cut.gif", cases[0].Bytes.substr(0, length)));
        EXPECT_TRUE(!cut.Transparent || cut.Bitmap) << length;
    }
}

TEST(PictureFiles, TheExtensionChoosesTheReader) {
    const QImage image = Solid(5, 3, Qt::red);
    std::string huge = Encode(image, "bmp");
    // Width and height stand at bytes 18 to 25 of a BMP, lowest byte first. The new values are
    // 30,000 each, while the file still has data for 5 by 3, so it must be refused.
    huge.replace(18, 8, "\x30\x75\0\0\x30\x75\0\0"s);
    const struct {
        // The extension is compared without regard to case, but ".jpeg" is not among those
        // accepted. The content must fit it as well: a PNG named ".gif" does not load.
        const char* Name;
        std::string Bytes;
        bool Loads;
    } cases[] = {
        {"a.bmp", Encode(image, "bmp"), true},
        {"caf\xE9.png", Encode(image, "png"), true},
        {"a.JPG", Encode(image, "jpg"), true},
        {"a.jpeg", Encode(image, "jpg"), false},
        {"a.gif", Encode(image, "png"), false},
        {"a.xpm", Encode(image, "xpm"), false},
        {"xpm.bmp", Encode(image, "xpm"), false},
        {"empty.png", "", false},
        {"huge.bmp", huge, false},
    };
    const ScratchFolder folder;
    for (const auto& test : cases) {
        const PicturePtr picture = LoadImageFile(folder.Write(test.Name, test.Bytes));
        ASSERT_EQ(picture != nullptr, test.Loads) << test.Name;
        EXPECT_TRUE(!picture || picture->Extent() == (Size{5, 3})) << test.Name;
    }
    EXPECT_FALSE(LoadImageFile(folder.Path("missing.png")));
}

std::string Progressive(const QImage& image) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QImageWriter writer(&file, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return file.data().toStdString();
}

TEST(PictureFiles, WhileADecoderReadsScanAfterScanItsCoefficientsAreCharged) {
    // 64 pixels square in colour: 8 by 8 blocks of brightness, and 4 by 4 of each colour channel.
    const QImage image = Solid(64, 64, QColor(200, 120, 40));
    // A block has 64 coefficients of 2 bytes each, which is 128 bytes, and the 96 blocks come to
    // 12,288.
    const std::int64_t coefficients = (64 + 16 + 16) * 128;
    const std::int64_t picture = QtPicture::CostOf({64, 64});
    const struct {
        const char* Name;
        std::string Bytes;
        std::int64_t Peak;
    } cases[] = {
        {"progressive.jpg", Progressive(image), picture + coefficients},
        {"baseline.jpg", Encode(image, "jpg"), picture},
        {"alpha.png", Encode(Solid(64, 64, QColor(0, 0, 0, 100)), "png"), picture + 64 * 64 * 4},
    };
    const ScratchFolder folder;
    for (const auto& test : cases) {
        const auto account = std::make_shared<BoundedAccount>(std::int64_t{1} << 30);
        const LoadedPicture loaded = LoadImageAndMask(folder.Write(test.Name, test.Bytes), account);
        ASSERT_TRUE(loaded.Bitmap) << test.Name;
        // Peak includes what the decoder needs only while it reads: the coefficients of the
        // progressive file, or a second copy at 4 bytes a pixel for the PNG with alpha. The
        // baseline file needs nothing extra. Afterwards only the picture itself may stay charged.
        EXPECT_EQ(account->Peak, test.Peak) << test.Name;
        EXPECT_EQ(account->Held, picture) << test.Name;
    }
}

TEST(PictureFiles, AJpegCutAnywhereIsReadWithinItsBytes) {
    const std::string jpeg = Progressive(Solid(64, 64, QColor(200, 120, 40)));
    const ScratchFolder folder;
    for (std::size_t length = 0; length < jpeg.size(); ++length) {
        const LoadedPicture loaded =
            LoadImageAndMask(folder.Write("cut.jpg", jpeg.substr(0, length)));
        // A cut file is damaged, not too large or too costly, so no length may be reported as a
        // refusal.
        ASSERT_EQ(loaded.LeftOut, Refusal::None) << length;
    }
}

// A progressive JPEG of one channel, 4096 pixels square, whose scans each pass over its 262,144
// blocks and hold no data.
std::string EmptyScans(int scans) {
    std::string jpeg = "\xFF\xD8\xFF\xC2\0\x0B\x08\x10\0\x10\0\x01\x01\x11\0"s;
    for (int scan = 0; scan < scans; ++scan) {
        jpeg += "\xFF\xDA\0\x08\x01\x01\0\x01\x3F\0"s;
    }
    return jpeg + "\xFF\xD9";
}

// Puts the lowest byte first: 54 in four bytes is 0x36 and three zeros.
std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) {
        text += static_cast<char>(value >> (8 * byte));
    }
    return text;
}

TEST(PictureFiles, APictureRefusedForWhatItsFileAsksSaysWhy) {
    const std::string side = LittleEndian(65535, 2);
    const std::string gif = "GIF89a" + side + side + "\x80\0\0"s + std::string(6, '\0') + "," +
                            std::string(4, '\0') + side + side + "\0\x02\x02\x44\x01\0;"s;
    // The 1024 bytes of pixels are too few even for 20 by 20: at 3 bytes a pixel that takes 20 *
    // 60 = 1200. So that file fails as cut, without a refusal.
    const auto bmp = [](std::uint32_t width, std::uint32_t height) {
        return "BM" + LittleEndian(0, 8) + LittleEndian(54, 4) + LittleEndian(40, 4) +
               LittleEndian(width, 4) + LittleEndian(height, 4) + LittleEndian(1, 2) +
               LittleEndian(24, 2) + std::string(1024, '\x7F');
    };
    // A negative height means rows stored from the top down. Passed as an unsigned number it keeps
    // the same four bytes, and the size check must see 20,000 and not a negative number. Of the
    // scans, 300 * 262,144 is about 79 million passes and over the limit, while 200 make about 52
    // million and are read, but yield no picture.
    const struct {
        const char* Name;
        std::string Bytes;
        Refusal Why;
    } cases[] = {
        {"huge.gif", gif, Refusal::Size},
        {"huge.bmp", bmp(65535, 65535), Refusal::Size},
        {"top-down.bmp", bmp(20000, -20000), Refusal::Size},
        {"cut.bmp", bmp(20, 20), Refusal::None},
        // Some 64 million passes are about a second's work, and more are refused unread.
        {"scans.jpg", EmptyScans(300), Refusal::Work},
        {"fewer.jpg", EmptyScans(200), Refusal::None},
    };
    const ScratchFolder folder;
    for (const auto& test : cases) {
        const LoadedPicture loaded = LoadImageAndMask(folder.Write(test.Name, test.Bytes));
        EXPECT_FALSE(loaded.Bitmap) << test.Name;
        EXPECT_EQ(loaded.LeftOut, test.Why) << test.Name;
    }
}

TEST(QtPicture, TheCornerColourIsClearedInACopyThatSharesThePixels) {
    QImage image = Solid(2, 1, Qt::green);
    image.setPixelColor(0, 0, Qt::red);
    const QtPicture picture(image);
    const PicturePtr masked = picture.WithoutCornerColor();
    EXPECT_EQ(PaintedOverWhite(*masked), (std::vector<QRgb>{0xFFFFFFFF, 0xFF00FF00}));
    EXPECT_EQ(PaintedOverWhite(picture), (std::vector<QRgb>{0xFFFF0000, 0xFF00FF00}));
    // Equal addresses mean that the copy has not duplicated its pixels. The line before shows that
    // the picture it came from still paints its red corner.
    EXPECT_EQ(ImageOf(*masked).constBits(), ImageOf(picture).constBits());

    // A picture that its file already makes transparent keeps that too.
    const ScratchFolder folder;
    const LoadedPicture gif = LoadImageAndMask(
        folder.Write("a.gif", Gif("\xFF\0\0\0\0\xFF"s, "\x21\xF9\x04\x01\0\0\x01\0"s)));
    const auto& ownMask = static_cast<const QtPicture&>(*gif.Transparent);
    // The file clears the second pixel and the corner colour clears the first, so both show the
    // white below.
    EXPECT_EQ(PaintedOverWhite(*ownMask.WithoutCornerColor()),
              (std::vector<QRgb>{0xFFFFFFFF, 0xFFFFFFFF}));
}

TEST(Halftone, DitheringUsesThePaletteAndKeepsTheAverage) {
    const QList<QRgb> palette = HalftonePalette();
    ASSERT_EQ(palette.size(), 256);
    // Blue counts by 36, green by 6 and red by 1, after the first 10 entries: index 91 has blue 2
    // (165), green 1 (115) and red 3 (205).
    EXPECT_EQ(palette[10 + 36 * 2 + 6 * 1 + 3], qRgb(205, 115, 165));
    EXPECT_EQ(palette[249], qRgb(250, 250, 250));

    const QImage dithered = DitherToHalftone(Solid(40, 40, QColor(85, 140, 220)));
    int red = 0;
    for (int index = 0; index < 1600; ++index) {
        const QRgb pixel = dithered.pixel(index % 40, index / 40);
        // Every pixel must be a palette colour. The mean below then shows that the mixture of them
        // still comes to the red of 85 that was asked for, give or take 3.
        ASSERT_TRUE(palette.contains(pixel));
        red += qRed(pixel);
    }
    EXPECT_NEAR(red / 1600.0, 85, 3);
}

}  // namespace
}  // namespace tovrik::html
