// Points, sizes and rectangles in Presentation Manager coordinates (origin bottom left, y up).
#pragma once

// A point; Y counts upwards from the bottom.
struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A width and a height in pixels.
struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle whose Right and Top are inclusive: (0, 0, W - 1, H - 1) covers W x H pixels.
struct TRect {
    int Left = 0;
    int Bottom = 0;
    int Right = -1;
    int Top = -1;

    int Width() const { return Right - Left + 1; }
    int Height() const { return Top - Bottom + 1; }
    bool IsEmpty() const { return Right < Left || Top < Bottom; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int Left, int Bottom, int Right, int Top) {
    return TRect{Left, Bottom, Right, Top};
}

// What A and B both cover; empty when they do not meet.
inline TRect Intersect(const TRect& A, const TRect& B) {
    return Rect(A.Left > B.Left ? A.Left : B.Left, A.Bottom > B.Bottom ? A.Bottom : B.Bottom,
                A.Right < B.Right ? A.Right : B.Right, A.Top < B.Top ? A.Top : B.Top);
}

// R moved By pixels inwards on every side.
inline TRect Shrunk(const TRect& R, int By) {
    return Rect(R.Left + By, R.Bottom + By, R.Right - By, R.Top - By);
}
