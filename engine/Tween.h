#pragma once
// Tweens: value animations over time with easing, sequences and loops. (Being completed in its own change.)

class TweenManager {
public:
    void Update(float deltaTime) {}
};
